// What the number boxes ask of the game whose objects they reveal one by one, so the framework
// needs no pack's header: the game says when counting is over (it is won) and takes each count
// to say; a marker list says where each revealed object's fireworks go. The game's manager and
// its marker component implement these beside their own base class.
#pragma once
#include <cstddef>

namespace zb {
class Object;
}

class CountAlongGame {
public:
    // True once the game is won: the number boxes reveal nothing more.
    virtual bool countingOver() const = 0;
    // The n-th object (from 1) has just been revealed: the game takes n as its count and says it.
    virtual void countRevealed(int n) = 0;

protected:
    ~CountAlongGame() = default;
};

class CountAlongMarkers {
public:
    // The marker of the i-th object (from 0), or null when there is none.
    virtual zb::Object* markerFor(std::size_t i) const = 0;

protected:
    ~CountAlongMarkers() = default;
};
