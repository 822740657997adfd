"""Spoils pages of an SQLite file in place: spoil-page.py FILE WAY PAGE [PAGE...]

The ways: noise (the whole page), header (four digits over it), pointers (noise over the cell pointers),
number (another number for the middle cell's row), past (a number past every row's for it), payload (four
digits over the middle cell's payload). Exits with 2 when the page has no such part."""
import random
import sys

path, way, pages = sys.argv[1], sys.argv[2], [int(page) for page in sys.argv[3:]]
content = bytearray(open(path, "rb").read())
size = int.from_bytes(content[16:18], "big")
size = 65536 if size == 1 else size
noise = random.Random(" ".join(sys.argv[2:]))


def skip_varint(at):
    for _ in range(8):
        if not content[at] & 0x80:
            break
        at += 1
    return at + 1


for page in pages:
    start = (page - 1) * size
    header = start + (100 if page == 1 else 0)
    if way == "noise":
        content[start : start + size] = bytes(noise.randrange(256) for _ in range(size))
        continue
    if way == "header":
        content[header : header + 4] = b"1582"
        continue
    kind = content[header]
    if kind not in (0x02, 0x05, 0x0A, 0x0D):
        sys.exit(2)
    cells = int.from_bytes(content[header + 3 : header + 5], "big")
    pointers = header + (8 if kind in (0x0A, 0x0D) else 12)
    if cells == 0:
        sys.exit(2)
    if way == "pointers":
        content[pointers : pointers + 2 * cells] = bytes(noise.randrange(256) for _ in range(2 * cells))
        continue
    middle = pointers + 2 * (cells // 2)
    cell = start + int.from_bytes(content[middle : middle + 2], "big") + (4 if kind in (0x02, 0x05) else 0)
    if kind == 0x0D:
        cell = skip_varint(cell)
    if way in ("number", "past"):
        if kind not in (0x05, 0x0D):
            sys.exit(2)
        end = skip_varint(cell) - 1
        if way == "number":
            content[end] = (content[end] ^ 0x35) & 0x7F
        else:
            # As long as before, so that the rest of the cell stays where it was.
            content[cell:end] = b"\xff" * (end - cell)
            content[end] = 0x7F
        continue
    if way == "payload":
        if kind not in (0x0A, 0x0D):
            sys.exit(2)
        payload = skip_varint(cell)
        content[payload : payload + 4] = b"1582"
        continue
    sys.exit(f"no way '{way}'")
open(path, "wb").write(content)
