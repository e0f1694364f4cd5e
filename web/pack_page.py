#!/usr/bin/env python3
"""The page's content in parts, and the files that make the page an installable app.

Parts (each one file, gzip-compressed, named by its content hash so a new version never
mixes with an old one):
  start     scenes, templates, the font and what the first scene, the main menu and the app
            object (in every scene) name
  shell     what the other shell scenes (pack picker, settings, end ...) and the code of the
            shell and the framework name
  rotation  what the rotation games name, what several packs share, and whatever no part
            claims (the safe place for a file nothing names literally)
  <pack>    what only that pack's scenes, templates and code name
  lang-<code>  a language's texts and voices (<built>/<code>/..., as <built>/languages.json
            lists them), fetched only where that language is chosen; no other part holds them

A scene, template or source file "names" a built file when one of its strings is the file's
resource path, a folder or a name prefix of it ("Lines/Numbers/", "Games/Arctic/piece_", or
"Games/FairClocks/clock_{hour}" in a template that takes parameters), or its tail ("Instructions/Trucks" names "Lines/Instructions/Trucks/..."). Only the code of
shell/, framework/, online/, app/ and platform/ counts for the shell, minigames/<folder>/ for
the rotation or the pack of that folder name.

Each part unpacks to "ZBP1", the length of its list of files (4 bytes, little end first), the
list as JSON ([[page path, offset, size], ...]) and the files laid end to end.

The program (index.js and index.wasm as emscripten wrote them) is written gzip-compressed under
names of its content too, so a host that compresses nothing still sends it small: the page
unpacks it itself.

Writes into --out: parts/<name>-<hash>.zbp, program-<hash>.js.gz and .wasm.gz, the page's index
(which part each scene needs, each part's and the program's file and size) into index.html,
manifest.webmanifest, icons/ and sw.js (from web/sw.js with the version and its files filled
in). Prints each part's size.
"""
import argparse
import gzip
import hashlib
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "tools", "content"))
import scene_files  # noqa: E402

CORE_CODE = ["shell", "framework", "online", "app", "platform"]
START_SCENES = ["FirstScene", "MainMenu"]
START_CODE = ["shell/my_app_singleton.cpp", "framework/shared_feedback.cpp"]
ORDER = ["start", "shell", "rotation"]  # each needs the ones before it; a pack needs all three
SOURCE_EXT = (".cpp", ".h")
FAVICON = "Desktop/icon_64.png"
# The installed app's icons (tools/content builds them from the mascot's art): [file, size, purpose].
APP_ICONS = [["Web/icon_192.png", 192, "any"], ["Web/icon_512.png", 512, "any"],
             ["Web/icon_maskable_192.png", 192, "maskable"], ["Web/icon_maskable_512.png", 512, "maskable"]]
NOT_IN_PARTS = ("Desktop/", "Web/")  # icons of the desktop and of the installed page
LANGUAGE_LIST = "languages.json"  # each language's folder and files (tools/content/build.py)


def language_parts(built_dir):
    """{code: part name} and {resource path without extension: part name} for the languages the
    content build lists. A listed file that is not there is left out (the build reports it)."""
    try:
        listing = load_json(os.path.join(built_dir, LANGUAGE_LIST))
    except FileNotFoundError:
        return {}, {}
    codes, files = {}, {}
    for code, entry in sorted(listing.items()):
        if not re.fullmatch(r"[a-z]{2,3}", code):
            print(f"pack_page: {LANGUAGE_LIST}: '{code}' is no language code; left out", file=sys.stderr)
            continue
        codes[code] = "lang-" + code
        for rel in entry.get("files", []):
            if rel.startswith(code + "/") and os.path.isfile(os.path.join(built_dir, rel)):
                files[os.path.splitext(rel)[0]] = codes[code]
    return codes, files


def read_order(path):
    try:
        with open(path, encoding="utf-8") as f:
            return [l.strip() for l in f if l.strip() and not l.startswith("#")]
    except FileNotFoundError:
        return []


def json_strings(value, out):
    if isinstance(value, str):
        out.add(value)
    elif isinstance(value, dict):
        for v in value.values():
            json_strings(v, out)
    elif isinstance(value, list):
        for v in value:
            json_strings(v, out)


def load_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def code_strings(folder):
    found = set()
    if os.path.isfile(folder):
        with open(folder, encoding="utf-8", errors="replace") as f:
            return set(re.findall(r'"((?:[^"\\\n]|\\.)*)"', f.read()))
    for d, _, files in os.walk(folder):
        for name in files:
            if name.endswith(SOURCE_EXT):
                with open(os.path.join(d, name), encoding="utf-8", errors="replace") as f:
                    found.update(re.findall(r'"((?:[^"\\\n]|\\.)*)"', f.read()))
    return found


class Claims:
    """Which built files a set of strings names."""

    def __init__(self, resources):
        self.resources = sorted(resources)  # resource paths without extension
        self.tops = {r.split("/", 1)[0] for r in self.resources}

    def named_by(self, s):
        s = s.strip()
        if not s or s.startswith("/") or "\n" in s:
            return set()
        if "{" in s and "/" in s[: s.index("{")]:
            s = s[: s.index("{")]  # a template's parameter: the text before it is a name prefix
        if "/" not in s:
            return {r for r in self.resources if r == s}
        parts = s.split("/")
        if parts[0] in self.tops:
            if len(parts) < 2 or not parts[1]:
                return set()  # "Games/": a whole kind, not a name
            return {r for r in self.resources if r.startswith(s)}
        if any(not p for p in parts[:-1]):
            return set()
        needle = "/" + s
        return {r for r in self.resources if needle in "/" + r}


def template_strings(start, templates_dir, seen):
    """Strings of the templates these strings name, followed through nested templates."""
    out = set()
    todo = list(start)
    while todo:
        s = todo.pop()
        if s in seen:
            continue
        f = os.path.join(templates_dir, s + ".json")
        if "/" in s and ".." not in s and os.path.isfile(f):
            seen.add(s)
            found = set()
            json_strings(load_json(f), found)
            out |= found
            todo.extend(found)
    return out


def split(args):
    scenes_dir = os.path.join(args.content, "scenes")
    templates_dir = os.path.join(args.content, "templates")
    built = {}
    for d, _, files in os.walk(args.built):
        for name in files:
            full = os.path.join(d, name)
            rel = os.path.relpath(full, args.built).replace(os.sep, "/")
            if rel.startswith(".") or rel.startswith(NOT_IN_PARTS) or rel == LANGUAGE_LIST:
                continue
            built[os.path.splitext(rel)[0]] = rel
    languages, language_owner = language_parts(args.built)
    # A language's folder is its own part's, whatever names it: the others never hold it.
    claims = Claims(r for r in built if r not in language_owner)

    listed_top = set(read_order(os.path.join(scenes_dir, "order.txt")))
    packs = sorted(e for e in os.listdir(scenes_dir) if os.path.isdir(os.path.join(scenes_dir, e)))
    scene_part = {}
    strings = {"start": set(), "shell": set(), "rotation": set()}
    for name in sorted(os.listdir(scenes_dir)):
        if name.endswith(".json"):
            scene = name[:-5]
            part = "start" if scene in START_SCENES else "shell" if scene in listed_top else "rotation"
            scene_part[scene] = part
            json_strings(load_json(os.path.join(scenes_dir, name)), strings[part])
    for pack in packs:
        strings[pack] = set()
        for name in sorted(os.listdir(os.path.join(scenes_dir, pack))):
            if name.endswith(".json"):
                scene_part[name[:-5]] = pack
                json_strings(load_json(os.path.join(scenes_dir, pack, name)), strings[pack])
    for folder in CORE_CODE:
        strings["shell"] |= code_strings(os.path.join(args.source, folder))
    # The app object is in every scene, the main menu too. It names the lines it plays whole; a
    # folder it only tests clips against ("Lines/UserMessages/") is not a list of what it plays,
    # and would pull every instruction of every game in before the menu.
    for f in START_CODE:
        strings["start"] |= {s for s in code_strings(os.path.join(args.source, f)) if not s.endswith("/")}
    minigames = os.path.join(args.source, "minigames")
    for folder in sorted(os.listdir(minigames)) if os.path.isdir(minigames) else []:
        target = folder if folder in strings else "rotation"
        strings[target] |= code_strings(os.path.join(minigames, folder))
    # Templates named by a scene or by code (a pop-up the code puts up), and theirs in turn.
    for part in list(strings):
        strings[part] |= template_strings(strings[part], templates_dir, set())

    named = {part: set() for part in strings}
    for part, ss in strings.items():
        for s in ss:
            named[part] |= claims.named_by(s)
    owner = dict(language_owner)
    for r in built:
        if r in owner:
            continue
        first = next((p for p in ORDER if r in named[p]), None)
        if first:
            owner[r] = first
        else:
            by = [p for p in packs if r in named[p]]
            owner[r] = by[0] if len(by) == 1 else "rotation"
    return built, owner, scene_part, packs, languages


# The letters the page's font keeps: Latin with its accents, punctuation and common symbols, and
# every character the scenes, templates and code write (what the game shows, and the names a
# more-apps list of this publisher's apps would give).
FONT_RANGES = ["U+0000-024F", "U+02B0-036F", "U+1E00-1EFF", "U+2000-206F", "U+20A0-20CF", "U+2100-214F",
               "U+2190-21FF", "U+2200-22FF", "U+25A0-25FF", "U+2600-26FF", "U+FB00-FB06", "U+FFFD"]


def used_characters(args):
    chars = set()
    for folder in ("scenes", "templates"):
        for d, _, files in os.walk(os.path.join(args.content, folder)):
            for name in files:
                with open(os.path.join(d, name), encoding="utf-8", errors="replace") as f:
                    chars.update(f.read())
    for folder in CORE_CODE + ["minigames"]:
        for s in code_strings(os.path.join(args.source, folder)):
            chars.update(s)
    return {c for c in chars if ord(c) > 0x7e}


WORK = tempfile.TemporaryDirectory(prefix="zb-page-")


def font_for_page(src, used):
    """The font made smaller for the page (fontTools' subsetter, Debian's python3-fonttools):
    only the letters above, with all its layout features. The whole font when there is no
    subsetter."""
    dst = os.path.join(WORK.name, os.path.basename(src))
    unicodes = ",".join(FONT_RANGES + [f"U+{ord(c):04X}" for c in sorted(used)])
    for python in ("/usr/bin/python3", sys.executable):
        r = subprocess.run([python, "-m", "fontTools.subset", src, "--unicodes=" + unicodes, "--layout-features=*",
                            "--output-file=" + dst], capture_output=True, text=True)
        if r.returncode == 0 and os.path.isfile(dst):
            return dst
    print(f"pack_page: the font is not made smaller (python3-fonttools missing?): {r.stderr.strip()[-200:]}",
          file=sys.stderr)
    return src


def entry_bytes(page_path, src):
    """A file as the page holds it: scene and template files without their layout (the part is
    compressed as a whole, which packs them smaller than each compressed on its own)."""
    with open(src, "rb") as f:
        data = f.read()
    if page_path.startswith(("/content/scenes/", "/content/templates/")) and page_path.endswith(".json"):
        data = scene_files.compact(data.decode("utf-8")).encode("utf-8")
    return data


def write_packed(out_dir, stem, suffix, data):
    """data gzip-compressed into out_dir/<stem>-<hash><suffix>; its record for the index."""
    packed = gzip.compress(bytes(data), compresslevel=9, mtime=0)
    digest = hashlib.sha256(packed).hexdigest()[:16]
    file_name = f"{stem}-{digest}{suffix}"
    with open(os.path.join(out_dir, file_name), "wb") as f:
        f.write(packed)
    return {"url": file_name, "bytes": len(packed), "unpacked": len(data)}, digest


def write_part(out_dir, name, entries):
    """entries: [(page path, source file)]. Returns the part's record for the index and its files."""
    blob = bytearray()
    files = []
    for page_path, src in entries:
        data = entry_bytes(page_path, src)
        files.append([page_path, len(blob), len(data)])
        blob += data
    listing = json.dumps(files, separators=(",", ":")).encode("utf-8")
    whole = b"ZBP1" + struct.pack("<I", len(listing)) + listing + bytes(blob)
    record, digest = write_packed(out_dir, "parts/" + name, ".zbp", whole)
    return record, files, digest


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--source", required=True, help="the source tree")
    ap.add_argument("--content", required=True, help="content/ (scenes, templates)")
    ap.add_argument("--built", required=True, help="the built pictures and sounds")
    ap.add_argument("--font", action="append", default=[], help="FILE@PAGE_PATH, into the start part")
    ap.add_argument("--out", required=True, help="the page's folder (index.html is there)")
    ap.add_argument("--web", required=True, help="web/ (sw.js, the page's picture)")
    ap.add_argument("--report", help="write the sizes by part and kind as JSON here")
    args = ap.parse_args()

    built, owner, scene_part, packs, languages = split(args)
    parts_dir = os.path.join(args.out, "parts")
    if os.path.isdir(parts_dir):
        shutil.rmtree(parts_dir)
    os.makedirs(parts_dir)

    entries = {p: [] for p in ORDER + packs + list(languages.values())}
    for folder in ("scenes", "templates"):
        base = os.path.join(args.content, folder)
        for d, _, files in os.walk(base):
            for name in sorted(files):
                full = os.path.join(d, name)
                rel = os.path.relpath(full, base).replace(os.sep, "/")
                entries["start"].append((f"/content/{folder}/{rel}", full))
    used = used_characters(args)
    for font in args.font:
        src, page_path = font.split("@", 1)
        entries["start"].append((page_path, font_for_page(src, used)))
    for r, rel in sorted(built.items()):
        entries[owner[r]].append(("/assets/" + rel, os.path.join(args.built, rel)))

    index = {"parts": {}, "scenes": {}, "needs": {}, "languages": {}}
    listed = {}
    digests = []
    kinds = {}
    for name, files in entries.items():
        if not files:
            continue
        record, listed[name], digest = write_part(args.out, name, files)
        index["parts"][name] = record
        digests.append(digest)
        k = kinds.setdefault(name, {})
        for page_path, src in files:
            ext = os.path.splitext(src)[1].lower() or "other"
            k[ext] = k.get(ext, 0) + len(entry_bytes(page_path, src))
    for scene, part in sorted(scene_part.items()):
        index["scenes"][scene] = part
    # What a part needs loaded before its scenes can start (packs share the rotation's files).
    # A language's part stands alone (its files are in no other part and need none).
    for name in index["parts"]:
        index["needs"][name] = (ORDER[:ORDER.index(name) + 1] if name in ORDER else [name]
                                if name in languages.values() else ORDER + [name])
    index["languages"] = {code: name for code, name in languages.items() if name in index["parts"]}

    # The program, compressed; the older program files of this folder go.
    for old in os.listdir(args.out):
        if re.fullmatch(r"program-[0-9a-f]{16}\.(js|wasm)\.gz", old):
            os.remove(os.path.join(args.out, old))
    index["program"] = {}
    for kind in ("js", "wasm"):
        with open(os.path.join(args.out, "index." + kind), "rb") as fh:
            index["program"][kind], digest = write_packed(args.out, "program", f".{kind}.gz", fh.read())
        digests.append(digest)

    # The page's own files, hashed with the parts and the program: the version names the cache.
    h = hashlib.sha256()
    for d in digests:
        h.update(d.encode())
    for f in ("sw.js", "shell.html", "turn.svg"):
        with open(os.path.join(args.web, f), "rb") as fh:
            h.update(hashlib.sha256(fh.read()).digest())

    # Icons from the built pictures, and the manifest naming them.
    icons_dir = os.path.join(args.out, "icons")
    if os.path.isdir(icons_dir):
        shutil.rmtree(icons_dir)
    os.makedirs(icons_dir)
    icons = []
    page_icons = []
    for rel, size, purpose in [[FAVICON, 64, None]] + APP_ICONS:
        src = os.path.join(args.built, rel)
        if not os.path.isfile(src):
            print(f"pack_page: no icon {rel} in {args.built}", file=sys.stderr)
            return 1
        name = "icons/" + os.path.basename(rel)
        shutil.copyfile(src, os.path.join(args.out, name))
        page_icons.append(name)
        with open(src, "rb") as fh:
            h.update(hashlib.sha256(fh.read()).digest())
        if purpose:
            icons.append({"src": name, "sizes": f"{size}x{size}", "type": "image/png", "purpose": purpose})
    version = h.hexdigest()[:16]
    index["version"] = version

    manifest = {
        "name": "Zibbleton",
        "short_name": "Zibbleton",
        "description": "Touch-screen learning games for children of two to six",
        "start_url": "./",
        "scope": "./",
        "id": "./",
        "display": "fullscreen",
        "display_override": ["fullscreen", "standalone"],
        "orientation": "landscape",
        "background_color": "#1d1030",
        "theme_color": "#1d1030",
        "icons": icons,
    }
    with open(os.path.join(args.out, "manifest.webmanifest"), "w", encoding="utf-8") as f:
        json.dump(manifest, f, indent=1)

    # The service worker: the files a version keeps from the start, its packs, and its name.
    shell_files = (["./", index["program"]["js"]["url"], index["program"]["wasm"]["url"], "manifest.webmanifest",
                    "turn.svg"] + page_icons + [index["parts"][p]["url"] for p in ORDER if p in index["parts"]])
    # Kept like a pack: once the page has fetched it (the chosen language), every later version keeps it.
    packs_files = {p: index["parts"][p]["url"] for p in packs + list(languages.values()) if p in index["parts"]}
    with open(os.path.join(args.web, "sw.js"), encoding="utf-8") as f:
        sw = f.read()
    sw = (sw.replace("@VERSION@", version).replace("@SHELL_FILES@", json.dumps(shell_files))
          .replace("@PACKS@", json.dumps(packs_files)))
    with open(os.path.join(args.out, "sw.js"), "w", encoding="utf-8") as f:
        f.write(sw)
    shutil.copyfile(os.path.join(args.web, "turn.svg"), os.path.join(args.out, "turn.svg"))
    # The index into the page itself: the page starts every download at once, without asking for
    # a list first.
    html_path = os.path.join(args.out, "index.html")
    with open(html_path, encoding="utf-8") as f:
        html = f.read()
    html = re.sub(r'data-version="[^"]*"', f'data-version="{version}"', html)
    index_json = json.dumps(index, separators=(",", ":")).replace("</", "<\\/")
    html, n = re.subn(r'(<script id="zb-index" type="application/json">).*?(</script>)',
                      lambda m: m.group(1) + index_json + m.group(2), html, flags=re.S)
    if n != 1:
        print("pack_page: the page has no place for its index", file=sys.stderr)
        return 1
    html = re.sub(r"<!--<script[^>]*src=\"index\.js\"[^>]*></script>-->\n?", "", html)
    with open(html_path, "w", encoding="utf-8") as f:
        f.write(html)

    for name, record in index["parts"].items():
        print(f"part {name}: {record['bytes'] / 1e6:.2f} MB ({len(listed[name])} files, "
              f"{record['unpacked'] / 1e6:.2f} MB unpacked)")
    for kind, record in index["program"].items():
        print(f"program {kind}: {record['bytes'] / 1e6:.2f} MB ({record['unpacked'] / 1e6:.2f} MB unpacked)")
    print(f"page version {version}")
    if args.report:
        with open(args.report, "w", encoding="utf-8") as f:
            json.dump({"parts": {n: {"bytes": r["bytes"], "unpacked": r["unpacked"], "files": len(listed[n])}
                                 for n, r in index["parts"].items()},
                       "program": index["program"], "kinds": kinds}, f, indent=1)
    return 0


if __name__ == "__main__":
    sys.exit(main())
