// Scene and template files in their built form (gzip-compressed JSON, name.json.gz), as the
// installed game and the page read them: they load as their source form does, and a fault in
// one is reported with its file and place while the current scene stays.
#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>

#include "platform/core/content_file.h"
#include "tests/core/probe.h"
#include "tests/support/files.h"

namespace zb::test {

namespace {
std::string gzipped(const std::string& text) {
    z_stream z{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer in place of its own
    // wrapper.
    EXPECT_EQ(deflateInit2(&z, 9, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // deflateBound gives the largest size the packed text can take, so one deflate call with
    // Z_FINISH is enough and must end in Z_STREAM_END.
    std::string out(deflateBound(&z, text.size()) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    // Cuts the buffer to the bytes written; otherwise zero bytes would follow the gzip trailer.
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

bool same(const Value& a, const Value& b) {
    // The sizes are compared here first, so the loops below can index b by a's length. Members are
    // matched by position, so the same keys in another order count as different.
    if (a.kind != b.kind || a.boolean != b.boolean || a.number != b.number || a.text != b.text ||
        a.items.size() != b.items.size() || a.members.size() != b.members.size())
        return false;
    for (size_t i = 0; i < a.items.size(); ++i)
        if (!same(a.items[i], b.items[i])) return false;
    for (size_t i = 0; i < a.members.size(); ++i)
        if (a.members[i].first != b.members[i].first || !same(a.members[i].second, b.members[i].second)) return false;
    return true;
}

// The object tree as text: paths, positions and each component's label.
std::string tree(Engine& e) {
    std::string s;
    // A std::function because the lambda calls itself. Parents come before their children and
    // siblings in stored order, so a changed order alone makes two trees differ.
    std::function<void(Object&)> walk = [&](Object& o) {
        Vec3 p = o.localPosition();
        s += o.path() + " " + std::to_string(p.x) + "," + std::to_string(p.y);
        if (auto* probe = o.get<Probe>()) s += " label=" + probe->label;
        s += "\n";
        for (auto& c : o.children()) walk(*c);
    };
    for (auto& r : e.roots()) walk(*r);
    return s;
}
}  // namespace

TEST(BuiltSceneFiles, ReadBackAsTheSourceAndLoadTheSame) {
    // Escaped quotes, doubled spaces, an exponent and a newline in a label are the places where a
    // rewritten text could lose something.
    const std::string scene = R"({"comment": "a \"quoted\"  word, spaces kept",
      "objects": [{"name": "Root", "pos": [1.5, -2e1], "children": [
        {"name": "P", "components": [{"type": "Probe", "label": "two  spaces\nand a line"}]},
        {"name": "T", "template": "Prefabs/Thing"}]}]})";
    const std::string templ = R"({"root": {"name": "Thing", "pos": [5, 5],
      "children": [{"name": "Inner", "components": [{"type": "Probe", "label": "é ✓"}]}]}})";
    struct Case {
        const char* what;
        bool built;
    };
    // Indexed by the built flag: 0 holds the source form's tree, 1 the built form's.
    std::string trees[2];
    for (const Case& c : {Case{"source form", false}, Case{"built form", true}}) {
        CoreWorld w(c.built ? "built" : "source");
        if (c.built) {
            writeFile(w.dir + "/scenes/S.json.gz", gzipped(scene));
            writeFile(w.dir + "/templates/Prefabs/Thing.json.gz", gzipped(templ));
        } else {
            w.scene("S", scene);
            w.templ("Prefabs/Thing", templ);
        }
        EXPECT_EQ(w.engine.sceneNames(), (std::vector<std::string>{"S"})) << c.what;
        ASSERT_TRUE(w.engine.loadSceneNow("S")) << c.what;
        // Created on its own besides the copy named T inside the scene; this one keeps the
        // template's name, which gives the path Thing/Inner checked at the end.
        ASSERT_NE(w.engine.instantiate("Prefabs/Thing"), nullptr) << c.what;
        trees[c.built] = tree(w.engine);
        if (c.built) {
            // Compares the parsed values as well, since the tree says nothing of members such as
            // the scene's comment.
            std::string text, why;
            Value fromBuilt, fromSource;
            ASSERT_TRUE(readContentFile(w.dir + "/scenes/S.json.gz", text, why)) << why;
            ASSERT_TRUE(parseJson(text, fromBuilt, why)) << why;
            ASSERT_TRUE(parseJson(scene, fromSource, why)) << why;
            EXPECT_TRUE(same(fromBuilt, fromSource));
        }
    }
    // Two empty trees would be equal too, so these checks prove that the label and the template's
    // child were really loaded.
    EXPECT_NE(trees[0].find("label=two  spaces\nand a line"), std::string::npos) << trees[0];
    EXPECT_NE(trees[0].find("Thing/Inner"), std::string::npos) << trees[0];
    EXPECT_EQ(trees[1], trees[0]);
}

TEST(BuiltSceneFiles, FaultsAreReportedWithTheFileAndPlace) {
    const std::string good = gzipped(R"({"objects": [{"name": "A"}]})");
    struct Case {
        const char* what;
        // A std::string because the packed bytes can contain zeros, at which a C string would end.
        std::string bytes;
        const char* expected;
    };
    // The damaged body keeps the first 10 bytes, the gzip header, and overwrites the rest, so the
    // file still looks like gzip and the fault shows on inflating. The last case unpacks to a
    // little over 65 MB against a bound of 64.
    const Case cases[] = {
        {"unknown type", gzipped(R"({"objects":[{"name":"A","children":[{"name":"B","components":[{"type":"Nope"}]}]}]})"),
         "S.json.gz: object 'A/B': unknown component type 'Nope'"},
        {"cut short", good.substr(0, good.size() / 2), "S.json.gz: its compressed data is damaged or cut short"},
        {"damaged body", good.substr(0, 10) + std::string(good.size() - 10, '\x55'),
         "S.json.gz: its compressed data is damaged"},
        {"not JSON inside", gzipped("{\"objects\": ["), "S.json.gz: [json.exception.parse_error"},
        // A good scene in every other way, 65 MB once inflated (64 KB packed): refused before
        // it takes the memory.
        {"inflates past its bound",
         gzipped(R"({"objects": [{"name": "A"}], "pad": ")" + std::string(65u << 20, ' ') + "\"}"),
         "S.json.gz: inflates past 64 MB"},
    };
    for (const Case& c : cases) {
        CoreWorld w("built_errors");
        w.scene("Good", R"({"objects": [{"name": "Keep"}]})");
        writeFile(w.dir + "/scenes/S.json.gz", c.bytes);
        // Loaded first so there is a current scene to keep when S fails.
        ASSERT_TRUE(w.engine.loadSceneNow("Good"));
        EXPECT_FALSE(w.engine.loadSceneNow("S")) << c.what;
        EXPECT_TRUE(w.loggedContaining(c.expected)) << c.what << ": expected a log containing: " << c.expected;
        EXPECT_EQ(w.engine.sceneName(), "Good") << c.what;
    }
}

// A folder holding both forms of one scene or template: the source form is read (it is the one
// being edited; the built file beside it is a leftover), and the log says which, once a file.
TEST(BuiltSceneFiles, WhereBothFormsAreThereTheSourceIsReadAndTheLogSaysSo) {
    CoreWorld w("both_forms");
    w.scene("S", R"({"objects": [{"name": "FromSource", "template": "Prefabs/Thing"}]})");
    writeFile(w.dir + "/scenes/S.json.gz", gzipped(R"({"objects": [{"name": "FromBuilt"}]})"));
    w.templ("Prefabs/Thing", R"({"root": {"name": "Thing", "children": [{"name": "SourceInner"}]}})");
    writeFile(w.dir + "/templates/Prefabs/Thing.json.gz",
              gzipped(R"({"root": {"name": "Thing", "children": [{"name": "BuiltInner"}]}})"));
    EXPECT_EQ(w.engine.sceneNames(), (std::vector<std::string>{"S"}));
    // The second load reads the files again, which would double the count below if the log line
    // were repeated.
    for (int load = 0; load < 2; ++load) {
        ASSERT_TRUE(w.engine.loadSceneNow("S"));
        EXPECT_NE(w.engine.findByName("FromSource"), nullptr);
        EXPECT_EQ(w.engine.findByName("FromBuilt"), nullptr);
        EXPECT_NE(w.engine.findByName("SourceInner"), nullptr);
        EXPECT_EQ(w.engine.findByName("BuiltInner"), nullptr);
    }
    int said = 0;
    for (const char* form : {"scenes/S.json'", "templates/Prefabs/Thing.json'"}) {
        SCOPED_TRACE(form);
        // The quote right after .json keeps the name of the .json.gz file from matching, so the
        // line must name the source form first.
        std::string line = std::string(form) + " and '";
        EXPECT_TRUE(w.loggedContaining(line)) << "the log names both files";
        EXPECT_TRUE(w.loggedContaining("is read (the source form wins)"));
        // Each matching log line adds 1: one for the scene and one for the template make 2.
        for (auto& e : w.events) said += e.ev == "log" && e.str("text").find(line) != std::string::npos;
    }
    EXPECT_EQ(said, 2) << "once a file, however often it is read";
}

}  // namespace zb::test
