#!/usr/bin/env python3
"""The last step of the web build: the download's sizes, the service worker and the
precompressed files.

Gives the data file's loader an id made from the data, writes into index.html the unpacked
and brotli sizes of the files its loader counts (the mark stays, so a second run writes them
anew), then sw.js from its template with a cache named after a hash of the page's files,
then beside each file a .gz (gzip -9) and a .br (brotli -q 11) for a server that sends the
packed form to a browser that accepts it (scripts/serve-web does).
    pack_page.py BUILD_DIR SW_TEMPLATE FILE...
"""
import gzip
import hashlib
import json
import pathlib
import re
import subprocess
import sys
import uuid


# emcc's file packager writes a random id of the data file into the loader (for a cache
# the page does not use): every link would change index.js and so the worker's cache name.
PACKAGE_ID = re.compile(rb'"package_uuid": ?"[0-9a-f-]+"')


def fix_package_id(build):
    """The loader's id of index.data made from the data itself."""
    loader = build / 'index.js'
    text = loader.read_bytes()
    digest = hashlib.sha256((build / 'index.data').read_bytes()).hexdigest()
    fixed = uuid.UUID(digest[:32])
    loader.write_bytes(PACKAGE_ID.sub(f'"package_uuid":"{fixed}"'.encode(), text))


# The files the page's loader downloads and counts in its progress (shell.html).
COUNTED = ['index.js', 'index.wasm', 'index.data']
SIZES_MARK = re.compile(r'/\*@DOWNLOAD_SIZES@\*/\{[^}]*\}')


def pack(path):
    data = path.read_bytes()
    pathlib.Path(f'{path}.gz').write_bytes(gzip.compress(data, compresslevel=9, mtime=0))
    subprocess.run(['brotli', '-q', '11', '-f', '-o', f'{path}.br', str(path)], check=True)


def write_sizes(build):
    sizes = {}
    for name in COUNTED:
        pack(build / name)
        sizes[name] = [(build / name).stat().st_size, pathlib.Path(f'{build / name}.br').stat().st_size]
    page = build / 'index.html'
    html = page.read_text(encoding='utf-8')
    written, count = SIZES_MARK.subn('/*@DOWNLOAD_SIZES@*/' + json.dumps(sizes, separators=(',', ':')), html)
    if count != 1:
        sys.exit(f'pack_page: {page} has {count} download size marks, not one')
    page.write_text(written, encoding='utf-8')


def main():
    build = pathlib.Path(sys.argv[1])
    template = pathlib.Path(sys.argv[2]).read_text(encoding='utf-8')
    files = sys.argv[3:]
    fix_package_id(build)
    write_sizes(build)
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b'\0' + (build / name).read_bytes())
    cache = 'fruitblend-' + digest.hexdigest()[:12]
    # The page itself is asked for as the folder; both names are kept.
    kept = ['./'] + [name for name in files if name != 'index.html'] + ['index.html']
    sw = template.replace('@CACHE@', cache).replace('@FILES@', json.dumps(kept))
    (build / 'sw.js').write_text(sw, encoding='utf-8')
    for name in files + ['sw.js']:
        if name not in COUNTED:
            pack(build / name)
    print(f'pack_page: {cache}, {len(files) + 1} files packed')


if __name__ == '__main__':
    main()
