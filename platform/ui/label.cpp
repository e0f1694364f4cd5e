/*
 * Holds a label's text within its byte limit and turns it into the words to draw. Loading and
 * setText both pass through the same cut, while translation happens lazily in shownText, so a
 * language change needs no call on the label.
 */
#include "platform/ui/label.h"

#include "platform/core/engine.h"
#include "platform/core/text_cut.h"

namespace zb {

void Label::bind(Binder<Label>& b) {
    b.inherit<Visual>();
    b.field("text", &Label::text_);
    b.field("fontSize", &Label::fontSize).range(1, 1000);
    b.field("align", &Label::align_);
    b.op("setText", &Label::setText);
}

void Label::created() {
    bound();
    if (align_ == "left") alignment_ = TextAlign::Left;
    else if (align_ == "right") alignment_ = TextAlign::Right;
    else if (align_ == "center" || align_ == "centre" || align_.empty()) alignment_ = TextAlign::Center;
    else engine().log().warn("Label '" + object()->path() + "': unknown align '" + align_ + "', centred");
}

void Label::setText(const std::string& text) {
    text_ = text;
    bound();
    if (engine().tracing())
        engine().emit("text", {{"object", Value::fromString(object()->path())}, {"value", Value::fromString(shownText())}});
}

const std::string& Label::shownText() const {
    const Language& language = engine().language();
    if (language.english()) return text_;
    // The cache is good only for the same key and language revision, so setText need not clear it.
    if (shownRevision_ != language.revision() || shownKey_ != text_) {
        shown_ = language.text(text_);
        shownKey_ = text_;
        shownRevision_ = language.revision();
    }
    return shown_;
}

void Label::bound() {
    if (text_.size() <= kMaxTextBytes) return;
    const std::size_t was = text_.size();
    // The cut falls at or below the limit, since a character straddling it is dropped whole rather
    // than split.
    text_.resize(utf8PrefixBytes(text_, kMaxTextBytes));
    engine().log().warn("Label '" + object()->path() + "': a text of " + std::to_string(was) + " bytes cut to " +
                        std::to_string(text_.size()));
}

}  // namespace zb
