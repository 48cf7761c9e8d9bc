#!/usr/bin/env python3
"""The English set as the page carries it: each picture either as it is, or, where that
compresses better, as its difference (XOR, byte by byte) from the Russian picture of the same
name, named NAME.xor; the page makes the picture again before the program starts (main.cpp).
A picture whose words are the only change is then mostly zeros.
  english_pictures.py GAME_FOLDER ENGLISH_FOLDER_NAME OUT_FOLDER NAME..."""
import gzip
import pathlib
import shutil
import sys

game, english, out = pathlib.Path(sys.argv[1]), sys.argv[2], pathlib.Path(sys.argv[3])
shutil.rmtree(out, ignore_errors=True)
out.mkdir(parents=True)
for name in sys.argv[4:]:
    russian = (game / name).read_bytes()
    picture = (game / english / name).read_bytes()
    packed = lambda data: len(gzip.compress(data, 9, mtime=0))
    if len(picture) == len(russian):
        difference = bytes(a ^ b for a, b in zip(picture, russian))
        if packed(difference) < packed(picture):
            (out / (name + '.xor')).write_bytes(difference)
            continue
    (out / name).write_bytes(picture)
# What was packed, beside the folder: the build's sign that the folder is complete.
out.with_name(out.name + '.list').write_text('\n'.join(sorted(p.name for p in out.iterdir())) + '\n')
