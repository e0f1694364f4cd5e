"""Pictures: compose one or more SVG layers on a canvas of the stated size and
rasterise it with rsvg-convert.

Source column grammar (see content/README.md):
    LAYER [+ LAYER ...]
    LAYER = emoji:<code points> [options] | svg:<file under content/art> [options]
Layer options (key=value):
    fill=<colour>        colour of the parts drawn with currentColor (our own SVGs)
    accent=<colour>      colour of the parts with class="accent" (our own SVGs)
    silhouette=<colour>  paint every shape of the layer in one colour (shadow outlines)
    scale=<f>            size of the layer relative to the canvas (default 1)
    dx=<f> dy=<f>        offset of the layer's centre, in canvas widths/heights
    rotate=<deg>         rotation about the layer's centre
    flip=1               mirror left to right
    opacity=<f>          layer opacity 0..1
Colours are names of the palette below or #rrggbb.

Every picture is then made smaller (see shrink): recompressed without loss, and stored with
a palette of at most 256 colours where that looks the same.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

PALETTE = {
    "red": "#e53935", "blue": "#1e88e5", "green": "#43a047", "yellow": "#fdd835",
    "orange": "#fb8c00", "purple": "#8e24aa", "pink": "#f06292", "brown": "#8d5a3b",
    "black": "#33303a", "white": "#fbfbf8", "darkBlue": "#283593", "lightBlue": "#4fc3f7",
    "violet": "#7e57c2", "grey": "#9e9e9e", "gold": "#ffc107", "brightGreen": "#76ff03",
    "night": "#2a1b4a", "ink": "#2b1d3a", "shadow": "#3d3548",
}
LAYER_KEYS = {"fill", "accent", "silhouette", "scale", "dx", "dy", "rotate", "flip", "opacity"}


class PictureError(Exception):
    pass


def colour(value, where):
    if value in PALETTE:
        return PALETTE[value]
    if re.fullmatch(r"#[0-9a-fA-F]{6}", value):
        return value
    raise PictureError(f"{where}: unknown colour {value!r}")


def parse_source(source, where):
    """-> list of (kind, ref, options) layers."""
    layers = []
    for part in source.split(" + "):
        words = part.split()
        if not words or ":" not in words[0]:
            raise PictureError(f"{where}: bad layer {part!r}")
        kind, ref = words[0].split(":", 1)
        if kind not in ("emoji", "svg"):
            raise PictureError(f"{where}: unknown source kind {kind!r}")
        opts = {}
        for w in words[1:]:
            k, _, v = w.partition("=")
            if k not in LAYER_KEYS or not v:
                raise PictureError(f"{where}: unknown layer option {w!r}")
            opts[k] = v
        layers.append((kind, ref, opts))
    return layers


def layer_file(kind, ref, art_dir, emoji_dir):
    if kind == "emoji":
        return os.path.join(emoji_dir, ref.lower() + ".svg")
    return os.path.join(art_dir, ref)


def input_files(source, art_dir, emoji_dir, where="?"):
    return [layer_file(k, r, art_dir, emoji_dir) for k, r, _ in parse_source(source, where)]


_ROOT = re.compile(r"<svg\b([^>]*)>", re.S)


def _attr(attrs, name):
    m = re.search(r'\b%s\s*=\s*"([^"]*)"' % re.escape(name), attrs)
    return m.group(1) if m else None


def _split_svg(text, where):
    text = re.sub(r"<\?xml[^>]*\?>|<!DOCTYPE[^>]*>|<!--.*?-->", "", text, flags=re.S)
    m = _ROOT.search(text)
    end = text.rfind("</svg>")
    if not m or end < 0:
        raise PictureError(f"{where}: not an SVG file")
    attrs = m.group(1)
    vb = _attr(attrs, "viewBox")
    if not vb:
        w, h = _attr(attrs, "width"), _attr(attrs, "height")
        if not (w and h):
            raise PictureError(f"{where}: SVG needs a viewBox or width and height")
        vb = f"0 0 {float(w.rstrip('px'))} {float(h.rstrip('px'))}"
    return vb, _attr(attrs, "color"), text[m.end():end]


def compose(source, width, height, art_dir, emoji_dir, where="?"):
    """-> the text of one SVG document of width x height holding every layer."""
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" '
           f'xmlns:xlink="http://www.w3.org/1999/xlink" width="{width}" height="{height}" '
           f'viewBox="0 0 {width} {height}">']
    for i, (kind, ref, o) in enumerate(parse_source(source, where)):
        path = layer_file(kind, ref, art_dir, emoji_dir)
        if not os.path.isfile(path):
            raise PictureError(f"{where}: missing source file {path}")
        with open(path, encoding="utf-8") as f:
            vb, own_colour, inner = _split_svg(f.read(), where)
        try:
            scale = float(o.get("scale", 1))
            dx, dy = float(o.get("dx", 0)) * width, float(o.get("dy", 0)) * height
            rot = float(o.get("rotate", 0))
            opacity = float(o.get("opacity", 1))
        except ValueError as e:
            raise PictureError(f"{where}: {e}")
        lw, lh = width * scale, height * scale
        cx, cy = width / 2 + dx, height / 2 + dy
        flip = " scale(-1 1)" if o.get("flip") == "1" else ""
        gid = f"layer{i}"
        style = []
        if "accent" in o:
            style.append(f"#{gid} .accent{{fill:{colour(o['accent'], where)}}}")
        if "silhouette" in o:
            c = colour(o["silhouette"], where)
            style.append(f'#{gid} *:not([fill="none"]){{fill:{c} !important}}')
            style.append(f'#{gid} [stroke]:not([stroke="none"]){{stroke:{c} !important}}')
        col = colour(o["fill"], where) if "fill" in o else (own_colour or "#000000")
        out.append(f'<g id="{gid}" opacity="{opacity}" '
                   f'transform="translate({cx:.2f} {cy:.2f}) rotate({rot}){flip}">')
        if style:
            out.append("<style>" + "\n".join(style) + "</style>")
        out.append(f'<svg x="{-lw / 2:.2f}" y="{-lh / 2:.2f}" width="{lw:.2f}" '
                   f'height="{lh:.2f}" viewBox="{vb}" preserveAspectRatio="xMidYMid meet" '
                   f'color="{col}" overflow="visible">')
        out.append(inner)
        out.append("</svg></g>")
    out.append("</svg>")
    return "\n".join(out)


def render(source, width, height, dest, art_dir, emoji_dir, where="?"):
    svg = compose(source, width, height, art_dir, emoji_dir, where)
    os.makedirs(os.path.dirname(dest) or ".", exist_ok=True)
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False,
                                     dir=os.path.dirname(dest) or ".") as t:
        t.write(svg)
        tmp_svg = t.name
    tmp_png = dest + ".part"
    try:
        r = subprocess.run(["rsvg-convert", "-f", "png", "-w", str(width), "-h", str(height),
                            "-o", tmp_png, tmp_svg], capture_output=True, text=True)
        if r.returncode != 0:
            raise PictureError(f"{where}: rsvg-convert failed: {r.stderr.strip()}")
        shrink(tmp_png, where)
        os.replace(tmp_png, dest)
    finally:
        os.unlink(tmp_svg)
        if os.path.exists(tmp_png):
            os.unlink(tmp_png)


# Smaller files. A picture stays a PNG of the same size; its pixels, compared with the alpha
# applied (what shows over any background), stay the same, or look the same:
#   - always: recompressed without loss (optipng); a picture with no transparent pixel is
#     stored as RGB (the loader then keeps it opaque), never with a palette;
#   - a picture with transparency is stored with a palette of at most 256 colours (pngquant,
#     no dithering) when every channel of every pixel stays within PALETTE_MAX_DIFF of 255 and
#     the whole picture within PALETTE_MIN_PSNR, and never when it holds a gradient: where more
#     than GRADIENT_SHARE of the neighbouring opaque pixels differ by only 1-3 levels, a
#     palette would show bands.
# The measure needs numpy and PIL (python3-numpy, python3-pil). When the running interpreter
# lacks them, the system's python3 does this step; without either, pictures are only
# recompressed without loss.
PALETTE_MAX_DIFF = 20
PALETTE_MIN_PSNR = 50.0
GRADIENT_SHARE = 0.03
SYSTEM_PYTHON = "/usr/bin/python3"


def _has_measure_libs():
    try:
        import numpy  # noqa: F401
        import PIL  # noqa: F401
        return True
    except ImportError:
        return False


_helper = []


def _measure_python():
    """-> None to measure here, the path of a python3 that can, or "" when none can."""
    if not _helper:
        if _has_measure_libs():
            _helper.append(None)
        elif os.path.realpath(SYSTEM_PYTHON) != os.path.realpath(sys.executable) and \
                subprocess.run([SYSTEM_PYTHON, "-c", "import numpy, PIL"],
                               capture_output=True).returncode == 0:
            _helper.append(SYSTEM_PYTHON)
        else:
            _helper.append("")
    return _helper[0]


def shrink(png, where="?"):
    """Rewrites the PNG file png in place, smaller where it can (see above)."""
    py = _measure_python()
    if py is None:
        try:
            return _shrink_here(png, where)
        except Exception as e:
            raise PictureError(f"{where}: making the picture smaller failed: {e}")
    if py:
        answer = _ask_helper(py, png)
        if answer != "ok":
            raise PictureError(f"{where}: making the picture smaller failed: {answer}")
        return
    _optipng(png, png + ".o", keep_colour_type=True)


_server = []


def _ask_helper(py, png):
    """Shrinks png in a helper process of python py, started once per build worker (its
    libraries load once); -> "ok" or what went wrong."""
    if not _server or _server[0].poll() is not None:
        _server[:] = [subprocess.Popen([py, os.path.abspath(__file__), "--serve"],
                                       stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                       stderr=subprocess.DEVNULL, text=True)]
    helper = _server[0]
    try:
        helper.stdin.write(png + "\n")
        helper.stdin.flush()
        answer = helper.stdout.readline().rstrip("\n")
    except OSError as e:
        answer = ""
        why = str(e)
    else:
        why = "the helper stopped"
    if not answer:
        helper.kill()
        _server.clear()
        return why
    return answer


def _serve():
    """The helper: one picture path a line in, "ok" or the error a line out."""
    for line in sys.stdin:
        try:
            _shrink_here(line.rstrip("\n"))
            answer = "ok"
        except Exception as e:  # answered, the helper goes on
            answer = (str(e) or type(e).__name__).replace("\n", " ")
        sys.stdout.write(answer + "\n")
        sys.stdout.flush()


def _optipng(src, dest, keep_colour_type):
    """Lossless recompression of src into dest; False when optipng is missing or fails."""
    if not shutil.which("optipng"):
        return False
    if os.path.exists(dest):
        os.unlink(dest)
    args = ["optipng", "-quiet", "-o2", "-strip", "all"]
    if keep_colour_type:
        args.append("-nc")
    r = subprocess.run(args + ["-out", dest, src], capture_output=True, text=True)
    ok = r.returncode == 0 and os.path.isfile(dest)
    if ok and dest == src + ".o":
        os.replace(dest, src)
    return ok


def _pixels(path):
    import numpy as np
    from PIL import Image
    with Image.open(path) as im:
        a = np.asarray(im.convert("RGBA")).astype(np.int32)
    out = a.copy()
    out[..., :3] = (a[..., :3] * a[..., 3:4] + 127) // 255  # alpha applied
    return a, out


def gradient_share(rgba):
    """Share of neighbouring opaque pixel pairs whose colours differ by 1-3 levels."""
    import numpy as np
    opaque = rgba[..., 3] == 255
    pairs = smooth = 0
    for d, both in ((np.abs(rgba[:, 1:, :3] - rgba[:, :-1, :3]).max(-1), opaque[:, 1:] & opaque[:, :-1]),
                    (np.abs(rgba[1:, :, :3] - rgba[:-1, :, :3]).max(-1), opaque[1:, :] & opaque[:-1, :])):
        pairs += int(both.sum())
        smooth += int(((d >= 1) & (d <= 3) & both).sum())
    return smooth / pairs if pairs else 0.0


def difference(a, b):
    """-> (largest channel difference, PSNR in dB) of two alpha-applied pixel arrays."""
    import numpy as np
    d = np.abs(a - b)
    mse = float((d.astype(np.float64) ** 2).mean())
    return int(d.max()), (float("inf") if mse == 0 else 10 * np.log10(255.0 ** 2 / mse))


def _shrink_here(png, where="?"):
    from PIL import Image
    rgba, want = _pixels(png)
    opaque = bool((rgba[..., 3] == 255).all())
    made = []  # (file, largest difference allowed)
    quant = png + ".palette.png"
    if not opaque and shutil.which("pngquant") and gradient_share(rgba) <= GRADIENT_SHARE:
        r = subprocess.run(["pngquant", "256", "--nofs", "--speed", "3", "--strip", "--force",
                            "--output", quant, "--", png], capture_output=True,
                           env=dict(os.environ, OMP_NUM_THREADS="1"))  # the build runs many
        if r.returncode == 0 and os.path.isfile(quant):
            most, psnr = difference(_pixels(quant)[1], want)
            if most <= PALETTE_MAX_DIFF and psnr >= PALETTE_MIN_PSNR:
                _optipng(quant, quant + ".o", keep_colour_type=True)
                made.append((quant, PALETTE_MAX_DIFF))
    lossless = png + ".lossless.png"
    # A palette is a third to a half of the lossless size: the lossless trials are skipped.
    if made and os.path.getsize(quant) < os.path.getsize(png):
        pass
    elif opaque:
        with Image.open(png) as im:
            im.convert("RGB").save(lossless + ".rgb", format="PNG")
        if _optipng(lossless + ".rgb", lossless, keep_colour_type=True):
            made.append((lossless, 0))
        os.unlink(lossless + ".rgb")
    elif _optipng(png, lossless, keep_colour_type=False):
        made.append((lossless, 0))
    try:
        best, size = None, os.path.getsize(png)
        for f, allowed in sorted(made, key=lambda m: os.path.getsize(m[0])):
            if os.path.getsize(f) >= size:
                break
            if difference(_pixels(f)[1], want)[0] <= allowed:  # what the loaders will read
                best = f
                break
        if best:
            os.replace(best, png)
    finally:
        for f in (lossless, quant):
            if os.path.exists(f):
                os.unlink(f)


if __name__ == "__main__":
    if sys.argv[1:] == ["--serve"]:
        _serve()
    elif sys.argv[1:2] == ["--shrink"]:
        for p in sys.argv[2:]:
            _shrink_here(p)
