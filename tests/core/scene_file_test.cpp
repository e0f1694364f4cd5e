// Scene and template files: fields and references are read, and every content error is
// reported with its file, object path and field, while the current scene stays.
#include <gtest/gtest.h>

#include "tests/core/probe.h"
#include "tests/support/files.h"

namespace zb::test {

// The two references are written in different ways. "./Kid" starts at the object that carries the
// component, so it finds Root/P/Kid. "Root/Voice" is a full path to an object, and because the
// field holds an AudioSource, the reference ends at that component and not at the object.
TEST(SceneFiles, FieldsAndReferencesAreRead) {
    CoreWorld w("fields");
    w.scene("S", R"({"objects": [
      {"name": "Root", "pos": [1, 2, 3], "rot": 90, "scale": 2, "children": [
        {"name": "Voice", "components": [{"type": "AudioSource", "group": "voice"}]},
        {"name": "P", "components": [{"type": "Probe", "label": "x", "other": "./Kid", "voice": "Root/Voice",
                                     "words": ["a", "b"], "spot": [4, 5]}],
         "children": [{"name": "Kid"}]}]}]})");
    ASSERT_TRUE(w.engine.loadSceneNow("S"));
    Object* p = w.engine.findByPath("Root/P");
    ASSERT_NE(p, nullptr);
    auto* probe = p->get<Probe>();
    EXPECT_EQ(probe->other.get(), w.engine.findByPath("Root/P/Kid"));
    EXPECT_EQ(probe->voice.get(), w.engine.findByPath("Root/Voice")->get<AudioSource>());
    EXPECT_EQ(probe->words, (std::vector<std::string>{"a", "b"}));
    // Two numbers are enough for a vector in the file: [4, 5] leaves z at 0.
    EXPECT_EQ(probe->spot, (Vec3{4, 5, 0}));
    // A single number for scale goes to all three axes, so 2 gives (2, 2, 2).
    EXPECT_EQ(w.engine.findByPath("Root")->localScale(), (Vec3{2, 2, 2}));
}

// Each case loads a good scene first and a broken one after it. The failed load must return false,
// log its reason and leave the good scene's name and object in place.
TEST(SceneFiles, ErrorsNameTheFileTheObjectAndTheField) {
    // `expected` is a part of a log line, not the whole of it. The bad JSON case looks only for
    // the file's name, so the parser's own wording may change freely.
    struct Case {
        const char* what;
        const char* json;
        const char* expected;
    };
    // The misspelt "lable" is the point of its case and must stay misspelt. In "wrong component"
    // the path does find an object, A itself, but A carries only a Probe and no component of the
    // kind that `voice` refers to.
    const Case cases[] = {
        {"unknown type", R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]}]})",
         "S.json: object 'A/B': unknown component type 'Nope'"},
        {"unknown field", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "lable": "x"}]}]})",
         "object 'A': component 'Probe', field 'lable': unknown field"},
        {"wrong type", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "label": 3}]}]})",
         "object 'A': component 'Probe', field 'label': expected string, got number"},
        {"dangling reference", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "other": "A/Gone"}]}]})",
         "object 'A': component 'Probe', field 'other': no object at 'A/Gone'"},
        {"wrong component", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "voice": "A"}]}]})",
         "field 'voice': object 'A' has no component"},
        {"bad json", R"({"objects": [)", "S.json"},
        {"missing template", R"({"objects": [{"name": "A", "template": "Prefabs/None"}]})",
         "object 'A': template 'Prefabs/None' does not exist"},
    };
    for (const Case& c : cases) {
        // A new world for each case keeps an earlier case's log lines from satisfying this one's
        // check.
        CoreWorld w("errors");
        w.scene("Good", R"({"objects": [{"name": "Keep"}]})");
        w.scene("S", c.json);
        ASSERT_TRUE(w.engine.loadSceneNow("Good"));
        EXPECT_FALSE(w.engine.loadSceneNow("S")) << c.what;
        EXPECT_TRUE(w.loggedContaining(c.expected)) << c.what << ": expected a log containing: " << c.expected;
        EXPECT_EQ(w.engine.sceneName(), "Good") << c.what;
        EXPECT_NE(w.engine.findByName("Keep"), nullptr) << c.what;
    }
}

// The template's child uses the same template again, so building it would never come to an end.
// The load has to give up at a depth limit, which is why the message speaks of nesting and not of
// a cycle.
TEST(SceneFiles, ATemplateThatUsesItselfIsAnErrorNotACrash) {
    CoreWorld w("cycle");
    w.templ("Prefabs/Loop", R"({"root": {"name": "L", "children": [{"template": "Prefabs/Loop"}]}})");
    w.scene("S", R"({"objects": [{"name": "A", "template": "Prefabs/Loop"}]})");
    EXPECT_FALSE(w.engine.loadSceneNow("S"));
    EXPECT_TRUE(w.loggedContaining("nest too deep"));
}

// A template that takes parameters: each "{name}" in its strings (names and references too) is
// the value a file that uses it gives; a use that leaves one out or gives a stray one is an
// error naming the file, and the template cannot be used without them.
TEST(SceneFiles, ATemplateTakesItsParametersFromTheFileThatUsesIt) {
    // Only names listed in "parameters" are replaced, so "{not a parameter}" keeps its braces.
    // With hour 5 and answer 9 the root becomes Clock_5, the reference becomes Clock_5/answer_9,
    // and "{hour}{hour}" becomes "55".
    const char* clock = R"({"parameters": ["hour", "answer"], "root": {"name": "Clock_{hour}", "children": [
        {"name": "Face", "components": [{"type": "Probe", "label": "{hour} o'clock {not a parameter}",
                                         "other": "Clock_{hour}/answer_{answer}", "words": ["{answer}", "{hour}{hour}"]}]},
        {"name": "answer_{answer}"}]}})";
    CoreWorld w("parameters");
    w.templ("Games/Clock", clock);
    // This template has no root of its own: it fills in the other one's parameters and asks for
    // none itself, so a scene or code can use it by name alone.
    w.templ("Games/Clock_5", R"({"template": "Games/Clock", "with": {"hour": "5", "answer": "9"}})");
    // The child gives no name and so takes the one from the template's root, Clock_5, which the
    // paths below rely on.
    w.scene("S", R"({"objects": [{"name": "Board", "children": [{"template": "Games/Clock_5"}]}]})");
    ASSERT_TRUE(w.engine.loadSceneNow("S"));
    Object* face = w.engine.findByPath("Board/Clock_5/Face");
    ASSERT_NE(face, nullptr);
    auto* probe = face->get<Probe>();
    EXPECT_EQ(probe->label, "5 o'clock {not a parameter}");
    // The reference was written from the template's own root, without "Board", and must still find
    // the object once the template hangs below Board.
    EXPECT_EQ(probe->other.get(), w.engine.findByPath("Board/Clock_5/answer_9"));
    EXPECT_EQ(probe->words, (std::vector<std::string>{"9", "55"}));
    ASSERT_NE(w.engine.instantiate("Games/Clock_5"), nullptr) << "instantiated by code, as by a scene";

    // `use` is the text of a template that fills in the parameters. Null means that the scene
    // names the template with parameters directly and gives it nothing.
    struct Case {
        const char* what;
        const char* use;
        const char* expected;
    };
    // In "not text" the hour is the JSON number 5 and not the string "5": values are not
    // converted, even when the digits would read the same.
    const Case cases[] = {
        {"one left out", R"({"template": "Games/Clock", "with": {"hour": "5"}})", "parameter 'answer' is not given"},
        {"a stray one", R"({"template": "Games/Clock", "with": {"hour": "5", "answer": "9", "minute": "3"}})",
         "the template has no parameter 'minute'"},
        {"not text", R"({"template": "Games/Clock", "with": {"hour": 5, "answer": "9"}})", "parameter 'hour' must be text"},
        {"no such template", R"({"template": "Games/None", "with": {"hour": "5"}})", "template 'Games/None' does not exist"},
        {"one without parameters", R"({"template": "Games/Plain", "with": {"hour": "5"}})", "takes no parameters"},
        {"the template itself", nullptr, "this template takes parameters"},
    };
    for (const Case& c : cases) {
        CoreWorld e("parameter_errors");
        e.templ("Games/Clock", clock);
        e.templ("Games/Plain", R"({"root": {"name": "Plain"}})");
        if (c.use) e.templ("Games/Use", c.use);
        // The scene reaches the mistake through Games/Use, so the error lies one file away from
        // the scene being loaded.
        e.scene("S", std::string(R"({"objects": [{"name": "A", "template": ")") + (c.use ? "Games/Use" : "Games/Clock") +
                         R"("}]})");
        EXPECT_FALSE(e.engine.loadSceneNow("S")) << c.what;
        EXPECT_TRUE(e.loggedContaining(c.expected)) << c.what << ": expected a log containing: " << c.expected;
        // The null case writes no Use.json, so there is no such file for the log to name.
        if (c.use) {
            EXPECT_TRUE(e.loggedContaining("Use.json")) << c.what << ": the file that gives them is named";
        }
    }
}

}  // namespace zb::test

namespace zb::test {

// The handle from texture() decides what is in use: `held` keeps one picture alive across the
// scene change, while the handle to "b" is gone at the end of its own statement.
TEST(Resources, AfterASceneChangeOnlyPicturesStillInUseStayCached) {
    CoreWorld w("cache");
    // The smallest PNG header the reader needs: signature, IHDR with 2 x 3 pixels.
    std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + std::string("\0\0\0\x0dIHDR", 8) +
                      std::string("\0\0\0\x02\0\0\0\x03", 8) + std::string(13, '\0');
    writeFile(w.dir + "/assets/a.png", png);
    writeFile(w.dir + "/assets/b.png", png);
    w.scene("S", R"({"objects": []})");
    auto held = w.engine.resources().texture("a");
    ASSERT_TRUE(w.engine.resources().texture("b"));  // read and let go
    ASSERT_TRUE(held);
    EXPECT_EQ(held->width, 2);
    // Loading a scene is the step after which unused pictures may leave the cache, so both
    // pictures have to be read before it.
    ASSERT_TRUE(w.engine.loadSceneNow("S"));
    // Comparing the pointers shows that it is the same picture object; a fresh read of equal bytes
    // would not pass while `held` still keeps the first one alive.
    EXPECT_EQ(w.engine.resources().texture("a").get(), held.get()) << "in use: still the cached one";
    EXPECT_TRUE(w.engine.resources().texture("b")) << "one let go is read again from its file";
}

}  // namespace zb::test
