// Drawing a frame on the CPU with pixman, in bands (see cpu_compositor.h): the list's items made
// into pieces, their footprints found, what changed marked and joined into rectangles, big
// steady pictures drawn from scaled copies, and the rectangles drawn on the band threads.
#include "platform/sdl/cpu_compositor.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/frame_changes.h"
#include "platform/sdl/frame_part.h"
#include "platform/sdl/item_layout.h"
#include "platform/sdl/label_budget.h"

namespace zb::sdl {

namespace {

constexpr Uint64 kTextMsPerFrame = 3;  // rendering new labels, while a frame may still be held
constexpr int kBandsPerThread = 4;     // the busy rows of a frame spread over every thread

}  // namespace

CpuCompositor::CpuCompositor(Log* log, PictureDecoder* decoder, int threads)
    : log_(log),
      pictures_(log, decoder),
      texts_(nullptr, log),
      workers_(threads < 0 ? BandWorkers::defaultThreads() : threads) {}

bool CpuCompositor::supports(Uint32 format) { return pixmanFormat(format) != 0; }

void CpuCompositor::Frame::setTarget(const SDL_Surface* s, const Color& c) {
    target = s;
    pixels = s->pixels;
    w = s->w;
    h = s->h;
    pitch = s->pitch;
    format = s->format->format;
    clear = c;
}

bool CpuCompositor::Frame::sameTarget(const Frame& o) const {
    return target == o.target && pixels == o.pixels && w == o.w && h == o.h && pitch == o.pitch && format == o.format &&
           clear.r == o.clear.r && clear.g == o.clear.g && clear.b == o.clear.b && clear.a == o.clear.a;
}

void CpuCompositor::addPiece(SDL_Surface* source, unsigned long long serial, const SDL_FRect& dst, SDL_FPoint pivot,
                             double degrees, bool flipX, bool flipY, SDL_Color tint) {
    DrawPiece p;
    if (placePiece(source, serial, dst, pivot, degrees, flipX, flipY, tint, viewport_, p)) now_.pieces.push_back(p);
}

void CpuCompositor::addPicture(const DrawItem& item, SDL_Surface* pixels, unsigned long long serial) {
    auto [cx, cy, w, h] = placeItem(item, viewport_);
    if (w <= 0 || h <= 0) return;
    // A picture drawn at its own size lands on whole pixels (it is not smeared over two).
    float x = cx - w / 2, y = cy - h / 2;
    if (std::lround(w) == pixels->w && std::lround(h) == pixels->h && item.rotation == 0) {
        w = float(pixels->w);
        h = float(pixels->h);
        x = std::round(x);
        y = std::round(y);
    }
    SDL_Color tint{channelByte(item.color.r), channelByte(item.color.g), channelByte(item.color.b),
                   channelByte(item.color.a)};
    // The world turns counter-clockwise with y up; the screen clockwise with y down.
    addPiece(pixels, serial, {x, y, w, h}, {cx, cy}, -double(item.rotation), item.scaleX < 0, item.scaleY < 0, tint);
}

void CpuCompositor::addText(const DrawItem& item, float scale) {
    LabelAsk ask;
    if (!askLabel(item, scale, ask)) return;
    const TextCache::Entry* e = texts_.get(item.text, ask.px, ask.rgb, ask.wrap, item.align);
    if (!e || !e->surface) return;
    LabelPlace at = placeLabel(item, viewport_, ask, e->w, e->h);
    if (ask.up == 1 && std::fabs(item.scaleX) == 1 && std::fabs(item.scaleY) == 1 && item.rotation == 0) {
        at.dst.x = std::round(at.dst.x);  // drawn at its own size: on whole pixels
        at.dst.y = std::round(at.dst.y);
    }
    addPiece(e->surface, e->serial, at.dst, at.centre, -double(item.rotation), item.scaleX < 0, item.scaleY < 0,
             {255, 255, 255, channelByte(item.color.a)});
}

bool CpuCompositor::draw(const DrawList& list, SDL_Surface* target, bool mayHold) {
    if (!target || !supports(target->format->format)) return false;
    if (spread_.active) {
        Frame shape;
        shape.setTarget(target, now_.clear);
        if (mayHold && lastValid_ && shape.sameTarget(now_)) return drawParts(spread_.list, target, false);
        // Another target, forgotten, or no more holding: this list drawn whole at once.
        spread_ = Spread{};
        lastValid_ = false;
    }
    viewport_ = fitCanvas(target->w, target->h);
    float scale = viewport_.camera().scale();
    bool pending = false;
    for (const DrawItem& item : list.items)  // takes what has been decoded meanwhile
        if (item.texture && pictures_.prepare(*item.texture) == CpuPictures::State::Pending) pending = true;
    if (mayHold && !renderLabelsWithin(texts_, list, scale, kTextMsPerFrame)) pending = true;
    if (pending && mayHold) {
        dropCopiesOfUnlisted(list);  // a new scene's pictures decode: the old one's copies go first
        return false;
    }

    Frame& now = now_;
    now.pieces.clear();
    for (const DrawItem& item : list.items) {
        if (item.color.a <= 0 || item.scaleX == 0 || item.scaleY == 0) continue;
        if (item.texture) {
            unsigned long long serial = 0;
            if (SDL_Surface* pixels = pictures_.get(*item.texture, &serial)) addPicture(item, pixels, serial);
        } else if (!item.text.empty()) {
            addText(item, scale);
        }
    }
    texts_.endFrame();
    footprints_.find(now.pieces, last_.pieces, last_.footprints, whole_, workers_, now.footprints);

    // What changed: the whole target, or the items that differ from last frame's.
    now.setTarget(target, list.clear);
    tiles_.reset(target->w, target->h);
    now.steady.assign(now.pieces.size(), 0);
    if (whole_ || !lastValid_ || !now.sameTarget(last_)) tiles_.mark(0, 0, target->w, target->h);
    else markChanges(last_.pieces, last_.footprints, now.pieces, now.footprints, tiles_, now.steady);
    // Rectangles up to a band's height, so that every thread gets some.
    int bands = workers_.threads() == 1 ? 1 : workers_.threads() * kBandsPerThread;
    tiles_.rectangles(std::max(kDamageTile, (target->h / bands + kDamageTile - 1) / kDamageTile * kDamageTile), now.damage);
    copies_.use(now.pieces, now.steady, now.damage, workers_, now.drawn);
    bool newScene = mayHold && lastValid_ && !whole_ && !now.pieces.empty() && !last_.pieces.empty() &&
                    now.pieces.front().source != last_.pieces.front().source;
    long long area = 0;
    for (const SDL_Rect& r : now.damage) area += (long long)r.w * r.h;
    lastValid_ = true;
    if (newScene && area * 2 > (long long)target->w * target->h) {
        spread_.active = true;
        spread_.list = list;
        spread_.partsDone = 0;
        ++spreadFrames_;
        return drawParts(spread_.list, target, false);
    }
    spread_.partsDone = 0;
    return drawParts(list, target, true);
}

bool CpuCompositor::drawParts(const DrawList& list, SDL_Surface* target, bool all) {
    Frame& now = now_;
    size_t& done = spread_.partsDone;
    if (done < now.damage.size()) {  // else a still frame: the target shows it already
        if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) {
            lastValid_ = false;
            spread_ = Spread{};
            std::swap(now_, last_);
            return false;
        }
        // A round of parts at a time, one for each thread; another only while it would still
        // end within the budget, as long as the last one took.
        const size_t round = size_t(workers_.threads());
        const Uint64 start = SDL_GetPerformanceCounter();
        const double budget = spreadMs_ * double(SDL_GetPerformanceFrequency()) / 1000;
        double spent = 0, last = 0;
        do {
            size_t from = done, count = all ? now.damage.size() - done : std::min(round, now.damage.size() - done);
            workers_.run(
                [&](int part) {
                    drawFramePart(target, now.damage[from + size_t(part)], list.clear, viewport_, now.drawn, now.footprints);
                },
                int(count));
            done += count;
            partsDrawn_ += long(count);
            double before = spent;
            spent = double(SDL_GetPerformanceCounter() - start);
            last = spent - before;
        } while (done < now.damage.size() && spent + last <= budget);
        if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
        if (done < now.damage.size()) return false;
    }
    spread_ = Spread{};
    std::swap(now_, last_);
    return true;
}

void CpuCompositor::dropCopiesOfUnlisted(const DrawList& list) {
    if (copies_.held() == 0) return;
    std::vector<unsigned long long> listed;
    for (const DrawItem& item : list.items) {
        unsigned long long serial = 0;
        if (item.texture && pictures_.prepare(*item.texture) == CpuPictures::State::Ready &&
            pictures_.get(*item.texture, &serial))
            listed.push_back(serial);
    }
    copies_.keepOnly(listed);
}

}  // namespace zb::sdl
