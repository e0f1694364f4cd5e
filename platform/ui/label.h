// A text box on an object: text, font size, colour, alignment inside its width and height.
// Drawn in the app's one font. A label holds at most kMaxTextBytes of text (longer text is cut
// on a character boundary and logged), so no text can make a frame's work unbounded.
#pragma once
#include <cstddef>
#include <string>

#include "platform/ui/draw_list.h"
#include "platform/ui/visual.h"

namespace zb {

class Label : public Visual {
public:
    static void bind(Binder<Label>& b);

    // Scene fields.
    float fontSize = 60;  // world units

    static constexpr std::size_t kMaxTextBytes = 1024;  // bytes of UTF-8; the longest label in content is 150

    void created() override;

    // The text as set: English, the key of what is shown.
    const std::string& text() const { return text_; }
    // The words drawn: the text in the engine's language.
    const std::string& shownText() const;
    // Changes the text; emits a "text" trace event.
    void setText(const std::string& text);
    TextAlign textAlign() const { return alignment_; }
    void setAlign(TextAlign a) {
        alignment_ = a;
        align_ = a == TextAlign::Left ? "left" : a == TextAlign::Right ? "right" : "center";
    }

private:
    // Cuts text_ to kMaxTextBytes, logging it.
    void bound();
    std::string text_;
    mutable std::string shown_, shownKey_;
    mutable unsigned shownRevision_ = ~0u;
    std::string align_ = "center";  // "left", "center" or "right"
    TextAlign alignment_ = TextAlign::Center;
};

}  // namespace zb
