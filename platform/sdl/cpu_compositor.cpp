// Drawing a frame on the CPU with pixman, in bands (see cpu_compositor.h).
#include "platform/sdl/cpu_compositor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <pixman.h>

#include "platform/sdl/item_layout.h"
#include "platform/sdl/surface_disposal.h"

namespace zb::sdl {

namespace {

constexpr Uint64 kTextMsPerFrame = 3;  // rendering new labels, while a frame may still be held
constexpr int kBandsPerThread = 4;      // the busy rows of a frame spread over every thread
constexpr int kTile = CpuCompositor::kTile;
constexpr unsigned long long kCoverageFrames = 2;  // a picture's coverage kept this long unused
constexpr long kMinFootprintArea = 64 * 64;  // smaller pieces are drawn over all of their rectangle
// Source pixels around a sample that smooth scaling may blend in, with room for the rounding of
// the fixed-point transform.
constexpr double kSampleReach = 2;
constexpr int kLookAhead = 8;           // items added or gone between two frames matched around
constexpr long kMinCopyArea = 256 * 256;  // pictures smaller than this are scaled every time
constexpr int kCopyFrames = 8;            // a scaled copy is made over this many frames

Uint8 channel(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

pixman_format_code_t pixmanFormat(Uint32 format) {
    switch (format) {
        case SDL_PIXELFORMAT_ARGB8888: return PIXMAN_a8r8g8b8;
        case SDL_PIXELFORMAT_RGB888: return PIXMAN_x8r8g8b8;
        case SDL_PIXELFORMAT_ABGR8888: return PIXMAN_a8b8g8r8;
        case SDL_PIXELFORMAT_BGR888: return PIXMAN_x8b8g8r8;
        default: return pixman_format_code_t(0);
    }
}

// An opaque colour as a pixel of the target's format.
uint32_t pixelOf(Uint32 format, const Color& c) {
    uint32_t r = channel(c.r), g = channel(c.g), b = channel(c.b);
    bool bgr = format == SDL_PIXELFORMAT_ABGR8888 || format == SDL_PIXELFORMAT_BGR888;
    return 0xff000000u | (bgr ? (b << 16) | (g << 8) | r : (r << 16) | (g << 8) | b);
}

pixman_image_t* wrap(SDL_Surface* s) {
    return pixman_image_create_bits(pixmanFormat(s->format->format), s->w, s->h, static_cast<uint32_t*>(s->pixels),
                                    s->pitch);
}

uint16_t wide(int v) { return uint16_t(v * 257); }

// A piece's target-to-source mapping (the top two rows of an affine matrix) set on its picture.
void setToSource(pixman_image_t* src, const double* m) {
    pixman_transform_t t;
    pixman_transform_init_identity(&t);
    for (int i = 0; i < 3; ++i) {
        t.matrix[0][i] = pixman_double_to_fixed(m[i]);
        t.matrix[1][i] = pixman_double_to_fixed(m[3 + i]);
    }
    pixman_image_set_transform(src, &t);
}

// A tinted piece's colours and alpha, to multiply its picture's by, channel by channel.
pixman_image_t* tintMask(const CpuCompositor::Piece& p) {
    pixman_color_t mc{wide(p.r * p.a / 255), wide(p.g * p.a / 255), wide(p.b * p.a / 255), wide(p.a)};
    pixman_image_t* mask = pixman_image_create_solid_fill(&mc);
    pixman_image_set_component_alpha(mask, 1);
    return mask;
}

}  // namespace

CpuCompositor::CpuCompositor(Log* log, PictureDecoder* decoder, int threads)
    : log_(log),
      pictures_(log, decoder),
      texts_(nullptr, log),
      workers_(threads < 0 ? BandWorkers::defaultThreads() : threads) {}

CpuCompositor::~CpuCompositor() {
    for (ScaledCopy& c : copies_) disposeSurface(c.pixels);
}

bool CpuCompositor::supports(Uint32 format) { return pixmanFormat(format) != 0; }

bool CpuCompositor::Piece::operator==(const Piece& o) const {
    return source == o.source && serial == o.serial && x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1 &&
           exact == o.exact && r == o.r && g == o.g && b == o.b && a == o.a &&
           std::equal(toSource, toSource + 6, o.toSource);
}

void CpuCompositor::addPiece(SDL_Surface* source, unsigned long long serial, const SDL_FRect& dst, SDL_FPoint pivot,
                             double degrees, bool flipX, bool flipY, SDL_Color tint) {
    if (!source || dst.w <= 0 || dst.h <= 0 || source->w <= 0 || source->h <= 0) return;
    Piece p;
    p.source = source;
    p.serial = serial;
    p.r = tint.r;
    p.g = tint.g;
    p.b = tint.b;
    p.a = tint.a;
    // Forward: source (u, v) -> target. Mirror, scale to dst, then turn about the pivot.
    double sx = dst.w / source->w, sy = dst.h / source->h;
    double rad = degrees * std::numbers::pi / 180, c = std::cos(rad), s = std::sin(rad);
    if (degrees == 0) c = 1, s = 0;
    // Local point before turning: L = (dst.x - px + sx * u', dst.y - py + sy * v'), u' mirrored.
    double lx0 = dst.x - pivot.x + (flipX ? dst.w : 0), ly0 = dst.y - pivot.y + (flipY ? dst.h : 0);
    double lsx = flipX ? -sx : sx, lsy = flipY ? -sy : sy;
    // target = P + R L: x = px + c lx - s ly, y = py + s lx + c ly, with lx = lx0 + lsx u, ly = ly0 + lsy v.
    double A = c * lsx, B = -s * lsy, C = pivot.x + c * lx0 - s * ly0;
    double D = s * lsx, E = c * lsy, F = pivot.y + s * lx0 + c * ly0;
    double det = A * E - B * D;
    if (std::fabs(det) < 1e-12) return;
    p.toSource[0] = E / det;
    p.toSource[1] = -B / det;
    p.toSource[2] = (B * F - C * E) / det;
    p.toSource[3] = -D / det;
    p.toSource[4] = A / det;
    p.toSource[5] = (C * D - A * F) / det;
    double xs[4], ys[4];
    int i = 0;
    for (double u : {0.0, double(source->w)})
        for (double v : {0.0, double(source->h)}) {
            xs[i] = A * u + B * v + C;
            ys[i++] = D * u + E * v + F;
        }
    p.x0 = int(std::floor(*std::min_element(xs, xs + 4)));
    p.x1 = int(std::ceil(*std::max_element(xs, xs + 4)));
    p.y0 = int(std::floor(*std::min_element(ys, ys + 4)));
    p.y1 = int(std::ceil(*std::max_element(ys, ys + 4)));
    // Inside the canvas viewport only (the bars stay black).
    p.x0 = std::max(p.x0, viewport_.x);
    p.y0 = std::max(p.y0, viewport_.y);
    p.x1 = std::min(p.x1, viewport_.x + viewport_.w);
    p.y1 = std::min(p.y1, viewport_.y + viewport_.h);
    if (p.x0 >= p.x1 || p.y0 >= p.y1) return;
    p.exact = s == 0 && A == 1 && E == 1 && C == std::floor(C) && F == std::floor(F);
    pieces_.push_back(p);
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
    SDL_Color tint{channel(item.color.r), channel(item.color.g), channel(item.color.b), channel(item.color.a)};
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
             {255, 255, 255, channel(item.color.a)});
}

bool CpuCompositor::draw(const DrawList& list, SDL_Surface* target, bool mayHold) {
    if (!target || !supports(target->format->format)) return false;
    viewport_ = fitCanvas(target->w, target->h);
    float scale = viewport_.camera().scale();
    bool pending = false;
    for (const DrawItem& item : list.items)  // takes what has been decoded meanwhile
        if (item.texture && pictures_.prepare(*item.texture) == CpuPictures::State::Pending) pending = true;
    if (mayHold) {
        // New labels are rendered a few milliseconds' worth a frame while the last frame stays.
        const Uint64 start = SDL_GetPerformanceCounter(), budget = SDL_GetPerformanceFrequency() * kTextMsPerFrame / 1000;
        for (const DrawItem& item : list.items) {
            LabelAsk ask;
            if (item.texture || item.text.empty() || item.color.a <= 0 || !askLabel(item, scale, ask)) continue;
            if (texts_.has(item.text, ask.px, ask.rgb, ask.wrap, item.align)) continue;
            if (SDL_GetPerformanceCounter() - start > budget) {
                pending = true;
                break;
            }
            texts_.get(item.text, ask.px, ask.rgb, ask.wrap, item.align);
        }
    }
    if (pending && mayHold) {
        dropCopiesOfUnlisted(list);  // a new scene's pictures decode: the old one's copies go first
        return false;
    }

    pieces_.clear();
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
    ++frame_;
    // Footprints: a piece the same as last frame's in its place keeps its footprint; the others'
    // are found on the drawing threads, after the coverage of pictures not seen before (likewise).
    footprints_.assign(pieces_.size(), Footprint{});
    std::vector<int> todo;
    std::vector<std::pair<Coverage*, const SDL_Surface*>> fresh;
    for (size_t k = 0; k < pieces_.size(); ++k) {
        const Piece& p = pieces_[k];
        if (whole_ || p.serial == 0 || long(p.x1 - p.x0) * (p.y1 - p.y0) < kMinFootprintArea) continue;
        Coverage& c = coverage_[p.serial];
        if (!c.map && c.usedIn != frame_) fresh.push_back({&c, p.source});
        c.usedIn = frame_;
        if (k < last_.size() && k < lastFootprints_.size() && last_[k] == p) footprints_[k] = lastFootprints_[k];
        else todo.push_back(int(k));
    }
    workers_.run([&](int i) { fresh[size_t(i)].first->map = std::make_unique<PixelCoverage>(fresh[size_t(i)].second); },
                 int(fresh.size()));
    workers_.run([&](int i) { footprints_[size_t(todo[size_t(i)])] = footprintOf(pieces_[size_t(todo[size_t(i)])]); },
                 int(todo.size()));
    for (auto it = coverage_.begin(); it != coverage_.end();) {
        if (it->second.usedIn + kCoverageFrames < frame_) it = coverage_.erase(it);
        else ++it;
    }

    // What changed: the whole target, or the items that differ from last frame's.
    gridW_ = (target->w + kTile - 1) / kTile;
    gridH_ = (target->h + kTile - 1) / kTile;
    tiles_.assign(size_t(gridW_) * gridH_, 0);
    steady_.assign(pieces_.size(), 0);
    if (whole_ || !sameTargetAsLast(target, list.clear)) mark(0, 0, target->w, target->h);
    else markChanges();
    gatherDamage(target);
    useScaledCopies();
    lastTarget_ = target;
    lastPixels_ = target->pixels;
    lastW_ = target->w;
    lastH_ = target->h;
    lastPitch_ = target->pitch;
    lastFormat_ = target->format->format;
    lastClear_ = list.clear;
    lastValid_ = true;
    if (!parts_.empty()) {  // else a still frame: the target shows it already
        if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) {
            lastValid_ = false;
            return false;
        }
        workers_.run([&](int part) { drawPart(target, parts_[size_t(part)], list.clear); }, int(parts_.size()));
        partsDrawn_ += long(parts_.size());
        if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    }
    last_.swap(pieces_);
    lastFootprints_.swap(footprints_);
    return true;
}

bool CpuCompositor::sameTargetAsLast(SDL_Surface* target, const Color& clear) const {
    return lastValid_ && target == lastTarget_ && target->pixels == lastPixels_ && target->w == lastW_ &&
           target->h == lastH_ && target->pitch == lastPitch_ && target->format->format == lastFormat_ &&
           clear.r == lastClear_.r && clear.g == lastClear_.g && clear.b == lastClear_.b && clear.a == lastClear_.a;
}

void CpuCompositor::mark(int x0, int y0, int x1, int y1) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, gridW_ * kTile);
    y1 = std::min(y1, gridH_ * kTile);
    if (x0 >= x1 || y0 >= y1) return;
    for (int ty = y0 / kTile; ty <= (y1 - 1) / kTile; ++ty)
        std::fill_n(tiles_.begin() + long(ty) * gridW_ + x0 / kTile, (x1 - 1) / kTile - x0 / kTile + 1, Uint8(1));
}

void CpuCompositor::mark(const Piece& p, const Footprint& f) {
    if (f.whole) {
        mark(p.x0, p.y0, p.x1, p.y1);
        return;
    }
    for (int ty = std::max(f.ty0, 0); ty < std::min(f.ty0 + f.th, gridH_); ++ty)
        for (int tx = std::max(f.tx0, 0); tx < std::min(f.tx0 + f.tw, gridW_); ++tx)
            if (f.at(tx, ty)) tiles_[size_t(ty) * gridW_ + tx] = 1;
}

CpuCompositor::Footprint CpuCompositor::footprintOf(const Piece& p) const {
    Footprint f;
    f.tx0 = p.x0 / kTile;
    f.ty0 = p.y0 / kTile;
    f.tw = (p.x1 - 1) / kTile - f.tx0 + 1;
    f.th = (p.y1 - 1) / kTile - f.ty0 + 1;
    const PixelCoverage& cover = *coverage_.at(p.serial).map;
    if (cover.everywhere()) return f;
    // Each tile's pixels mapped back onto the picture (at their centres, where they are
    // sampled): a tile whose samples reach only zero pixels shows nothing of the piece.
    f.whole = false;
    f.tiles.assign(size_t(f.tw) * f.th, 0);
    const double* m = p.toSource;
    bool all = true;
    for (int ty = f.ty0; ty < f.ty0 + f.th; ++ty) {
        double ya = std::max(ty * kTile, p.y0) + 0.5, yb = std::min(ty * kTile + kTile, p.y1) - 0.5;
        for (int tx = f.tx0; tx < f.tx0 + f.tw; ++tx) {
            double xa = std::max(tx * kTile, p.x0) + 0.5, xb = std::min(tx * kTile + kTile, p.x1) - 0.5;
            double u0 = 1e300, u1 = -1e300, v0 = 1e300, v1 = -1e300;
            for (double x : {xa, xb})
                for (double y : {ya, yb}) {
                    double u = m[0] * x + m[1] * y + m[2], v = m[3] * x + m[4] * y + m[5];
                    u0 = std::min(u0, u), u1 = std::max(u1, u);
                    v0 = std::min(v0, v), v1 = std::max(v1, v);
                }
            bool shows = cover.any(int(std::floor(u0 - kSampleReach)), int(std::floor(v0 - kSampleReach)),
                                   int(std::ceil(u1 + kSampleReach)), int(std::ceil(v1 + kSampleReach)));
            f.tiles[size_t(ty - f.ty0) * f.tw + (tx - f.tx0)] = shows;
            all = all && shows;
        }
    }
    if (all) {
        f.whole = true;
        f.tiles.clear();
    }
    return f;
}

void CpuCompositor::markChanges() {
    // Items matched in order between the two frames show the same pixels in the same order
    // wherever no unmatched one reaches: only where an unmatched item was or is needs drawing.
    const std::vector<Piece>& was = last_;
    const std::vector<Piece>& now = pieces_;
    auto markWas = [this](size_t k) { mark(last_[k], lastFootprints_[k]); };
    auto markNow = [this](size_t k) { mark(pieces_[k], footprints_[k]); };
    size_t i = 0, j = 0;
    while (i < was.size() && j < now.size()) {
        if (was[i] == now[j]) {
            steady_[j] = 1;
            ++i, ++j;
            continue;
        }
        // An item gone (was[i] .. matched further on in now) or added (now[j] ...).
        size_t gone = 0, added = 0;
        for (size_t d = 1; d <= size_t(kLookAhead) && !gone && !added; ++d) {
            if (i + d < was.size() && was[i + d] == now[j]) gone = d;
            else if (j + d < now.size() && was[i] == now[j + d]) added = d;
        }
        if (gone) {
            for (size_t k = 0; k < gone; ++k) markWas(i + k);
            i += gone;
            steady_[j] = 1;
            ++i, ++j;
        } else if (added) {
            for (size_t k = 0; k < added; ++k) markNow(j + k);
            j += added;
            steady_[j] = 1;
            ++i, ++j;
        } else {
            markWas(i++);
            markNow(j++);
        }
    }
    for (; i < was.size(); ++i) markWas(i);
    for (; j < now.size(); ++j) markNow(j);
}

void CpuCompositor::gatherDamage(SDL_Surface* target) {
    // Runs of marked tiles in each row of tiles; a run under one of the same columns in the row
    // above lengthens that rectangle (up to a band's height, so that every thread gets some).
    damage_.clear();
    parts_.clear();
    int bands = workers_.threads() == 1 ? 1 : workers_.threads() * kBandsPerThread;
    int tallest = std::max(kTile, (target->h / bands + kTile - 1) / kTile * kTile);
    std::vector<size_t> above, here;  // indices into damage_ of the rectangles ending at the row above
    for (int ty = 0; ty < gridH_; ++ty) {
        here.clear();
        const Uint8* row = tiles_.data() + size_t(ty) * gridW_;
        for (int tx = 0; tx < gridW_;) {
            if (!row[tx]) {
                ++tx;
                continue;
            }
            int run = tx;
            while (tx < gridW_ && row[tx]) ++tx;
            int x0 = run * kTile, x1 = std::min(tx * kTile, target->w);
            int y0 = ty * kTile, y1 = std::min(y0 + kTile, target->h);
            bool joined = false;
            for (size_t k : above) {
                SDL_Rect& r = damage_[k];
                if (r.x == x0 && r.x + r.w == x1 && r.h + (y1 - y0) <= tallest) {
                    r.h += y1 - y0;
                    here.push_back(k);
                    joined = true;
                    break;
                }
            }
            if (!joined) {
                here.push_back(damage_.size());
                damage_.push_back({x0, y0, x1 - x0, y1 - y0});
            }
        }
        above.swap(here);
    }
    parts_ = damage_;
}

void CpuCompositor::dropCopiesOfUnlisted(const DrawList& list) {
    if (copies_.empty()) return;
    std::vector<unsigned long long> listed;
    for (const DrawItem& item : list.items) {
        unsigned long long serial = 0;
        if (item.texture && pictures_.prepare(*item.texture) == CpuPictures::State::Ready &&
            pictures_.get(*item.texture, &serial))
            listed.push_back(serial);
    }
    for (auto it = copies_.begin(); it != copies_.end();) {
        if (std::find(listed.begin(), listed.end(), it->of.serial) != listed.end()) {
            ++it;
            continue;
        }
        disposeSurface(it->pixels);
        it = copies_.erase(it);
    }
}

namespace {

// A surface whose pixels are not cleared first (SDL clears a new one: 10 ms for one of 2560 x
// 1600, on the frame's thread): a scaled copy's rows are all written before it is drawn from,
// and its pages are touched by the threads that scale them. SDL_FreeSurface frees the pixels.
SDL_Surface* unclearedSurface(int w, int h) {
    void* pixels = SDL_malloc(size_t(w) * size_t(h) * 4);
    if (!pixels) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        SDL_free(pixels);
        return nullptr;
    }
    s->flags &= ~Uint32(SDL_PREALLOC);
    return s;
}

}  // namespace

void CpuCompositor::useScaledCopies() {
    drawn_ = pieces_;
    for (ScaledCopy& c : copies_) c.used = false;
    // The copy each piece is drawn from (an index into copies_), or -1.
    std::vector<long> from(pieces_.size(), -1);
    for (size_t j = 0; j < pieces_.size(); ++j) {
        const Piece& p = pieces_[j];
        long area = long(p.x1 - p.x0) * (p.y1 - p.y0);
        bool scaled = !p.exact && p.toSource[1] == 0 && p.toSource[3] == 0;
        if (!scaled || area < kMinCopyArea) continue;
        auto it = std::find_if(copies_.begin(), copies_.end(), [&](const ScaledCopy& c) { return c.of == p; });
        if (it == copies_.end()) {
            // Worth a copy: it stays, and much of it is drawn again this frame.
            if (!steady_[j]) continue;
            long long redrawn = 0;
            SDL_Rect box{p.x0, p.y0, p.x1 - p.x0, p.y1 - p.y0}, common;
            for (const SDL_Rect& r : damage_)
                if (SDL_IntersectRect(&box, &r, &common)) redrawn += (long long)common.w * common.h;
            if (redrawn * 4 < area) continue;
            SDL_Surface* copy = unclearedSurface(box.w, box.h);
            if (!copy) continue;
            copies_.push_back({p, copy, false, 0});
            ++copiesMade_;
            it = copies_.end() - 1;
        }
        it->used = true;
        from[j] = it - copies_.begin();
    }

    // Copies not finished yet are scaled a few rows further, all at once in bands: a copy is
    // made over kCopyFrames frames, not in one (two of the screen's size took 30 ms at 2560 x
    // 1600), and used once it is whole.
    struct Rows {
        ScaledCopy* copy;
        int y0, y1;
    };
    std::vector<Rows> rows;
    for (ScaledCopy& c : copies_) {
        int h = c.pixels->h;
        if (!c.used || c.rowsDone >= h) continue;
        int chunk = (h + kCopyFrames - 1) / kCopyFrames, end = std::min(h, c.rowsDone + chunk);
        int bands = std::clamp((end - c.rowsDone) / 16, 1, workers_.threads() * kBandsPerThread);
        for (int b = 0; b < bands; ++b)
            rows.push_back({&c, c.rowsDone + (end - c.rowsDone) * b / bands, c.rowsDone + (end - c.rowsDone) * (b + 1) / bands});
        c.rowsDone = end;
    }
    workers_.run([&](int band) {
        // Scaled as the parts would scale it: the same target pixels sampled.
        const Rows& r = rows[size_t(band)];
        const Piece& p = r.copy->of;
        if (r.y0 >= r.y1) return;
        pixman_image_t* src = wrap(p.source);
        pixman_image_t* dst = wrap(r.copy->pixels);
        if (src && dst) {
            setToSource(src, p.toSource);
            pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
            // A tinted one is kept tinted and faded: the picture the parts would lay over.
            bool tinted = p.r != 255 || p.g != 255 || p.b != 255;
            pixman_image_t* mask = tinted ? tintMask(p) : nullptr;
            pixman_image_composite32(PIXMAN_OP_SRC, src, mask, dst, p.x0, p.y0 + r.y0, 0, 0, 0, r.y0, p.x1 - p.x0,
                                     r.y1 - r.y0);
            if (mask) pixman_image_unref(mask);
        }
        if (src) pixman_image_unref(src);
        if (dst) pixman_image_unref(dst);
    }, int(rows.size()));

    for (size_t j = 0; j < pieces_.size(); ++j) {
        if (from[j] < 0) continue;
        const ScaledCopy& c = copies_[size_t(from[j])];
        if (c.rowsDone < c.pixels->h) continue;
        const Piece& p = pieces_[j];
        Piece& d = drawn_[j];
        ++copyDraws_;
        d.source = c.pixels;
        d.serial = 0;
        d.exact = true;
        if (p.r != 255 || p.g != 255 || p.b != 255) d.r = d.g = d.b = d.a = 255;
        const double identity[6] = {1, 0, -double(p.x0), 0, 1, -double(p.y0)};
        std::copy(identity, identity + 6, d.toSource);
    }
    for (auto it = copies_.begin(); it != copies_.end();) {
        if (it->used) {
            ++it;
            continue;
        }
        disposeSurface(it->pixels);  // the item changed or went
        it = copies_.erase(it);
    }
}

void CpuCompositor::drawPart(SDL_Surface* target, const SDL_Rect& part, const Color& clear) const {
    Uint32 format = target->format->format;
    auto* bits = reinterpret_cast<uint32_t*>(target->pixels);
    int stride = target->pitch / 4;
    const int x0 = part.x, y0 = part.y, x1 = part.x + part.w, y1 = part.y + part.h;
    // Black bars outside the canvas viewport, its clear colour inside (unless the first item
    // is an opaque picture covering all of it).
    uint32_t black = pixelOf(format, Color{0, 0, 0, 1});
    int vy0 = std::max(y0, viewport_.y), vy1 = std::min(y1, viewport_.y + viewport_.h);
    int vx0 = std::max(x0, viewport_.x), vx1 = std::min(x1, viewport_.x + viewport_.w);
    if (vy0 >= vy1 || vx0 >= vx1) {  // all of it in the bars: no item reaches there
        pixman_fill(bits, stride, 32, x0, y0, x1 - x0, y1 - y0, black);
        return;
    }
    {
        if (y0 < vy0) pixman_fill(bits, stride, 32, x0, y0, x1 - x0, vy0 - y0, black);
        if (vy1 < y1) pixman_fill(bits, stride, 32, x0, vy1, x1 - x0, y1 - vy1, black);
        if (x0 < vx0) pixman_fill(bits, stride, 32, x0, vy0, vx0 - x0, vy1 - vy0, black);
        if (vx1 < x1) pixman_fill(bits, stride, 32, vx1, vy0, x1 - vx1, vy1 - vy0, black);
        bool covered = false;
        if (!drawn_.empty()) {
            const Piece& p = drawn_.front();
            covered = p.exact && p.source->format->format == SDL_PIXELFORMAT_RGB888 && p.a == 255 && p.r == 255 &&
                      p.g == 255 && p.b == 255 && p.x0 <= vx0 && p.x1 >= vx1 && p.y0 <= vy0 && p.y1 >= vy1;
        }
        if (!covered && vx0 < vx1) pixman_fill(bits, stride, 32, vx0, vy0, vx1 - vx0, vy1 - vy0, pixelOf(format, clear));
    }

    // The whole target, of which this part touches only its rectangle: every part maps each item
    // the same way, so the seams do not show.
    pixman_image_t* dest = wrap(target);
    if (!dest) return;
    std::vector<uint32_t> scratch;
    std::vector<SDL_Rect> runs;
    for (size_t k = 0; k < drawn_.size(); ++k) {
        const Piece& p = drawn_[k];
        const Footprint& f = footprints_[k];
        int py0 = std::max(p.y0, y0), py1 = std::min(p.y1, y1);
        int px0 = std::max(p.x0, x0), px1 = std::min(p.x1, x1);
        if (py0 >= py1 || px0 >= px1) continue;
        // The runs of the piece's footprint in this part, one row of tiles at a time (all of it
        // at once where the footprint is whole).
        runs.clear();
        if (f.whole) {
            runs.push_back({px0, py0, px1 - px0, py1 - py0});
        } else {
            for (int ty = py0 / kTile; ty <= (py1 - 1) / kTile; ++ty) {
                int ry0 = std::max(py0, ty * kTile), ry1 = std::min(py1, ty * kTile + kTile);
                for (int tx = px0 / kTile, last = (px1 - 1) / kTile; tx <= last;) {
                    if (!f.at(tx, ty)) {
                        ++tx;
                        continue;
                    }
                    int first = tx;
                    while (tx <= last && f.at(tx, ty)) ++tx;
                    int rx0 = std::max(px0, first * kTile), rx1 = std::min(px1, tx * kTile);
                    runs.push_back({rx0, ry0, rx1 - rx0, ry1 - ry0});
                }
            }
            if (runs.empty()) continue;
        }
        pixman_image_t* src = wrap(p.source);
        if (!src) continue;
        int offX = 0, offY = 0;  // source pixel = target pixel + offset, for an exact piece
        if (p.exact) {
            offX = int(p.toSource[2]);
            offY = int(p.toSource[5]);
        } else {
            setToSource(src, p.toSource);
            pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
        }
        bool tinted = p.r != 255 || p.g != 255 || p.b != 255;
        pixman_image_t* mask = nullptr;
        if (tinted) {
            mask = tintMask(p);
        } else if (p.a != 255) {
            pixman_color_t ma{0, 0, 0, wide(p.a)};
            mask = pixman_image_create_solid_fill(&ma);
        }
        for (const SDL_Rect& r : runs) {
            int srcX = r.x + offX, srcY = r.y + offY;
            if (!tinted) {
                pixman_image_composite32(PIXMAN_OP_OVER, src, mask, dest, srcX, srcY, 0, 0, r.x, r.y, r.w, r.h);
                continue;
            }
            // Colours multiplied first (into a scratch picture), then laid over: a tint must not
            // let the background through where the picture covers it.
            scratch.assign(size_t(r.w) * r.h, 0);
            pixman_image_t* tmp = pixman_image_create_bits(PIXMAN_a8r8g8b8, r.w, r.h, scratch.data(), r.w * 4);
            pixman_image_composite32(PIXMAN_OP_SRC, src, mask, tmp, srcX, srcY, 0, 0, 0, 0, r.w, r.h);
            pixman_image_composite32(PIXMAN_OP_OVER, tmp, nullptr, dest, 0, 0, 0, 0, r.x, r.y, r.w, r.h);
            pixman_image_unref(tmp);
        }
        if (mask) pixman_image_unref(mask);
        pixman_image_unref(src);
    }
    pixman_image_unref(dest);
}

}  // namespace zb::sdl
