// The x-ray: the child drags a cookie, a cupcake, a donut and a little man onto their places on
// the x-ray picture; the fourth ends the game at once, without a dance.
#pragma once
#include "framework/minigame.h"
#include "minigames/doctor/placing_drag.h"
#include "minigames/doctor/surface_cookie.h"
#include "platform/audio/audio_source.h"

class Xray_Manager : public MiniGame {
public:
    static void bind(zb::Binder<Xray_Manager>& b);
    static constexpr const char* kItemRef = "xrayRef";
    static constexpr int kItems = 4;

    // Fields, in declaration order.
    zb::Weak<zb::AudioSource> soundfx;  // the placing sound (scene)
    int score = 0;

    void CheckScore();
};

DOCTOR_MARKER(Surface_Cupcake);
DOCTOR_MARKER(Surface_Donut);
DOCTOR_MARKER(Surface_Man);

#define XRAY_ITEM(Name, Marker, X, Y) \
    class Name : public PlacingDrag<Xray_Manager, Marker> { \
    public: \
        static void bind(zb::Binder<Name>& b) { b.inherit<PlacingDrag>(); } \
        zb::Vec3 spot() const override { return {X, Y, 0}; } \
    }

XRAY_ITEM(Drag_Cupcake, Surface_Cupcake, 69.f, -88.38f);
XRAY_ITEM(Drag_Donut, Surface_Donut, -83.55f, -115.07f);
XRAY_ITEM(Drag_Man, Surface_Man, 35.f, 139.f);

// The cookie also shifts an object inside it while it is carried (its crumbs), and puts it
// back at the release.
class Drag_Cookie : public PlacingDrag<Xray_Manager, Surface_Cookie> {
public:
    static void bind(zb::Binder<Drag_Cookie>& b);
    int offset = 0;              // how far the child moves while dragged (scene)
    zb::Weak<zb::Object> child;  // the object inside the cookie (scene)

    zb::Vec3 spot() const override { return {148.1f, 44.42f, 0}; }
    void dragStart() override;
    void release(zb::Object* under) override;
};
