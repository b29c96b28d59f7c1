#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Writes src/platform/picture/vga_font.cpp from an 8x16 console font.

Usage (from the project root, with Debian's console-data package installed):
    python3 tools/make_vga_font.py /usr/share/consolefonts/default8x16.psf.gz

Reads a PSF1 or PSF2 font (gzipped or not) and picks, for every code page 437
byte, the glyph its Unicode table gives to that byte's character, using the
same byte -> Unicode table as src/platform/cp437.cpp (read from that
file, so the two cannot drift apart). A byte the font has no glyph for falls
back to the glyph at the byte's own index and is reported on stderr.
"""

import gzip
import pathlib
import re
import struct
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
CP437_SOURCE = ROOT / "src/platform/cp437.cpp"
OUTPUT = ROOT / "src/platform/picture/vga_font.cpp"
COMMAND = "python3 tools/make_vga_font.py /usr/share/consolefonts/default8x16.psf.gz"

PSF1_MAGIC = b"\x36\x04"
PSF1_MODE512 = 0x01
PSF1_MODEHASTAB = 0x02
PSF1_MODESEQ = 0x04
PSF1_SEPARATOR = 0xFFFF
PSF1_STARTSEQ = 0xFFFE
PSF2_MAGIC = b"\x72\xb5\x4a\x86"
PSF2_HAS_UNICODE_TABLE = 0x01
PSF2_SEPARATOR = 0xFF
PSF2_STARTSEQ = 0xFE


def cp437_table():
    """Byte -> code point, as Cp437ToUnicode in cp437.cpp returns it."""
    text = CP437_SOURCE.read_text()

    def array(name, size):
        match = re.search(r"\b" + name + r"\s*=\s*\{(.*?)\};", text, re.S)
        if not match:
            sys.exit(f"{CP437_SOURCE}: no table {name}")
        body = re.sub(r"//[^\n]*", "", match.group(1))
        values = [int(v, 16) for v in re.findall(r"0x[0-9A-Fa-f]+", body)]
        if len(values) != size:
            sys.exit(f"{CP437_SOURCE}: {name} has {len(values)} entries, not {size}")
        return values

    low = array("kLow", 32)
    high = array("kHigh", 128)
    # The printable ASCII bytes stand for themselves and 127 is the house glyph,
    # as in Cp437ToUnicode.
    return low + list(range(32, 127)) + [0x2302] + high


def read_psf(path):
    """Returns (glyphs as lists of 16 row bytes, {code point: [glyph indices]})."""
    data = pathlib.Path(path).read_bytes()
    if data[:2] == b"\x1f\x8b":
        data = gzip.decompress(data)

    if data[:2] == PSF1_MAGIC:
        mode, size = data[2], data[3]
        count = 512 if mode & PSF1_MODE512 else 256
        width, height, row_bytes, offset = 8, size, 1, 4
        has_table = bool(mode & (PSF1_MODEHASTAB | PSF1_MODESEQ))
    elif data[:4] == PSF2_MAGIC:
        _, offset, flags, count, size, height, width = struct.unpack_from("<7I", data, 4)
        row_bytes = (width + 7) // 8
        has_table = bool(flags & PSF2_HAS_UNICODE_TABLE)
        if size != row_bytes * height:
            sys.exit(f"{path}: glyph size {size} does not match {width}x{height}")
    else:
        sys.exit(f"{path}: not a PSF1 or PSF2 font")

    if width != 8 or height != 16:
        sys.exit(f"{path}: the glyphs are {width}x{height}, not 8x16")
    glyphs = [list(data[offset + i * size: offset + (i + 1) * size]) for i in range(count)]
    if any(len(g) != size for g in glyphs):
        sys.exit(f"{path}: truncated glyph data")

    mapping = {}
    if has_table:
        pos = offset + count * size
        if data[:2] == PSF1_MAGIC:
            for index in range(count):
                in_sequence = False
                while True:
                    (value,) = struct.unpack_from("<H", data, pos)
                    pos += 2
                    if value == PSF1_SEPARATOR:
                        break
                    if value == PSF1_STARTSEQ:
                        in_sequence = True  # combining sequences name no single character
                    elif not in_sequence:
                        mapping.setdefault(value, []).append(index)
        else:
            for index in range(count):
                end = data.index(bytes([PSF2_SEPARATOR]), pos)
                entry = data[pos:end]
                pos = end + 1
                singles = entry.split(bytes([PSF2_STARTSEQ]))[0]
                for ch in singles.decode("utf-8"):
                    mapping.setdefault(ord(ch), []).append(index)
    return glyphs, mapping


def describe(byte, code_point):
    if 0x21 <= byte <= 0x7E and chr(byte) not in "\\'":
        return f"'{chr(byte)}'"
    return f"U+{code_point:04X}"


def main():
    if len(sys.argv) != 2:
        sys.exit(f"usage: {sys.argv[0]} FONT.psf[.gz]")
    font_path = sys.argv[1]
    glyphs, mapping = read_psf(font_path)
    table = cp437_table()

    lines = []
    fell_back = []
    for byte, code_point in enumerate(table):
        candidates = mapping.get(code_point, [])
        if byte in candidates:
            index = byte  # the font is in code page 437 order where it can be
        elif candidates:
            index = candidates[0]
        else:
            index = byte
            fell_back.append(byte)
        rows = ", ".join(f"0x{b:02X}" for b in glyphs[index])
        lines.append(f"    {{{{{rows}}}}},  // 0x{byte:02X} {describe(byte, code_point)}")

    OUTPUT.write_text(
        "// SPDX-License-Identifier: GPL-2.0-only\n"
        "// Generated by tools/make_vga_font.py; do not edit. Regenerate with\n"
        f"//   {COMMAND}\n"
        "// (Debian's console-data package). The glyphs are those of its\n"
        "// default8x16.psf.gz, licensed under the GNU GPL version 2, picked by the\n"
        "// font's Unicode table for each code page 437 byte.\n"
        "#include \"platform/picture/vga_font.h\"\n"
        "\n"
        "namespace platform::picture {\n"
        "\n"
        "// 16 rows per glyph, top row first; the high bit is the leftmost pixel.\n"
        "const std::array<std::array<std::uint8_t, 16>, 256> kVgaFont = {{\n"
        + "\n".join(lines)
        + "\n}};\n"
        "\n"
        "}  // namespace platform::picture\n"
    )
    if fell_back:
        names = ", ".join(f"0x{b:02X}" for b in fell_back)
        print(f"no Unicode match, glyph at the byte's index used: {names}", file=sys.stderr)
    else:
        print("every byte found its character in the font", file=sys.stderr)
    print(f"wrote {OUTPUT.relative_to(ROOT)}", file=sys.stderr)


if __name__ == "__main__":
    main()
