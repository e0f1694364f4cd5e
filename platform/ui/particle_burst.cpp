/*
 * Simulates a burst of particles in world space. burst() appends new particles with random
 * direction, speed, life and size; animate() ages and moves them, drops the expired ones and
 * restarts a looping burst. The draw list then reads the particles, with alphaOf() giving each
 * one's faded alpha and particleTexture() loading the shared picture on demand.
 */
#include "platform/ui/particle_burst.h"

#include <cmath>

#include "platform/core/engine.h"

namespace zb {

void ParticleBurst::bind(Binder<ParticleBurst>& b) {
    b.field("texture", &ParticleBurst::texture);
    b.field("count", &ParticleBurst::count);
    b.field("speedMin", &ParticleBurst::speedMin);
    b.field("speedMax", &ParticleBurst::speedMax);
    b.field("lifetimeMin", &ParticleBurst::lifetimeMin);
    b.field("lifetimeMax", &ParticleBurst::lifetimeMax);
    b.field("gravity", &ParticleBurst::gravity);
    b.field("sizeMin", &ParticleBurst::sizeMin);
    b.field("sizeMax", &ParticleBurst::sizeMax);
    b.field("angle", &ParticleBurst::angle);
    b.field("spread", &ParticleBurst::spread);
    b.field("spinMax", &ParticleBurst::spinMax);
    b.field("colors", &ParticleBurst::colors);
    b.field("looping", &ParticleBurst::looping);
    b.field("fade", &ParticleBurst::fade);
    b.field("depth", &ParticleBurst::depth);
    b.op("burst", &ParticleBurst::burst);
}

void ParticleBurst::activeChanged(bool on) {
    // Hiding the object drops its particles at once. Showing it again throws a new burst only
    // after started() has run, since started() throws the first one itself.
    if (!on) particles_.clear();
    else if (startedDone && enabled()) burst();
}

void ParticleBurst::burst() {
    Random& rnd = engine().random();
    Vec3 origin = object()->worldPosition();
    const float kPi = 3.14159265f;
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.position = origin;
        // The spread is split evenly about the mean: angle 90 with spread 60 gives directions from
        // 60 to 120 degrees.
        float a = (angle + rnd.range(-spread / 2, spread / 2)) * kPi / 180;
        // The min and max calls accept scene fields given in the wrong order; lifetime and size
        // are treated alike.
        float speed = rnd.range(std::min(speedMin, speedMax), std::max(speedMin, speedMax));
        p.velocity = {std::cos(a) * speed, std::sin(a) * speed, 0};
        // The floor of 0.01 seconds keeps life above zero, because alphaOf() divides by it.
        p.life = std::max(0.01f, rnd.range(std::min(lifetimeMin, lifetimeMax), std::max(lifetimeMin, lifetimeMax)));
        p.size = rnd.range(std::min(sizeMin, sizeMax), std::max(sizeMin, sizeMax));
        p.spin = rnd.range(-spinMax, spinMax);
        if (!colors.empty()) p.color = colors[rnd.range(0, static_cast<int>(colors.size()))];
        particles_.push_back(p);
    }
}

void ParticleBurst::animate(float dt) {
    if (!running()) return;
    for (auto& p : particles_) {
        p.age += dt;
        // Velocity changes before the position uses it: with gravity 600 and dt 0.1, an upward
        // speed of 300 becomes 240 and the particle rises 24 units.
        p.velocity.y -= gravity * dt;
        p.position = p.position + p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    // Restarts only once the last particle has gone. The count check avoids calling burst() every
    // frame when it would add nothing.
    if (particles_.empty() && looping && count > 0) burst();
}

float ParticleBurst::alphaOf(const Particle& p) const {
    float a = p.color.a;
    // A particle with alpha 0.8 at age 0.5 of a 2 second life shows at 0.8 * 0.75 = 0.6.
    if (fade) a *= std::max(0.0f, 1 - p.age / p.life);
    return a;
}

const std::shared_ptr<const Texture>& ParticleBurst::particleTexture() {
    if (texture != loadedTexture_) {
        // The path is noted before loading, so a texture that comes back null is not requested
        // again until the path changes.
        loadedTexture_ = texture;
        texture_ = texture.empty() ? nullptr : engine().resources().texture(texture);
    }
    return texture_;
}

}  // namespace zb
