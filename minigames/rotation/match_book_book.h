// A letter book: a tap on its button hands the book and its colour id to the letter-book
// manager, which pairs it with the next book tapped.
#pragma once
#include <string>

#include "platform/core/component.h"
#include "platform/core/registry.h"

class MatchBook_Book : public zb::Component {
public:
    static void bind(zb::Binder<MatchBook_Book>& b);

    std::string id;  // the colour id: "red", "blue", "darkBlue", ...

    // Bound to the book's button.
    void BlockPressed();
};
