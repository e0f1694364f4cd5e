// A burst of particles (fireworks, sparkles, snow): on start, when switched on and when its
// object is shown again it throws `count` pictures out from the object's position; they fly,
// fall with gravity and fade out over their lifetime. A looping burst throws a new burst as
// soon as the last one has faded.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/core/resources.h"

namespace zb {

struct Particle {
    Vec3 position;    // world units
    Vec3 velocity;    // world units per second
    float age = 0;    // seconds
    float life = 1;   // seconds
    float size = 20;  // world units
    float spin = 0;   // degrees per second
    float rotation = 0;
    Color color;
};

class ParticleBurst : public Component {
public:
    static void bind(Binder<ParticleBurst>& b);

    // Scene fields.
    std::string texture;                           // resource path of the particle picture ("" = nothing drawn)
    int count = 30;                                // particles per burst
    float speedMin = 200, speedMax = 600;          // world units per second
    float lifetimeMin = 0.8f, lifetimeMax = 1.6f;  // seconds
    float gravity = 600;                           // world units per second², pulling down
    float sizeMin = 20, sizeMax = 40;              // world units
    float angle = 90;                              // mean direction, degrees counter-clockwise from +x
    float spread = 360;                            // degrees around the mean direction
    float spinMax = 180;                           // degrees per second, either way
    std::vector<Color> colors;                     // each particle picks one; empty = white
    bool looping = false;
    bool fade = true;  // alpha falls to 0 over the lifetime
    int depth = 100;   // draw order

    void started() override { burst(); }
    void enabledChanged(bool on) override {
        if (on && startedDone) burst();
    }
    void activeChanged(bool on) override;
    void animate(float dt) override;

    // Throws a new burst now (the old particles fly on).
    void burst();
    void clear() { particles_.clear(); }
    const std::vector<Particle>& particles() const { return particles_; }
    const std::shared_ptr<const Texture>& particleTexture();
    // Alpha of a particle now, with the fade.
    float alphaOf(const Particle& p) const;

private:
    std::vector<Particle> particles_;
    std::shared_ptr<const Texture> texture_;
    std::string loadedTexture_;
};

}  // namespace zb
