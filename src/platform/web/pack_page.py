#!/usr/bin/env python3
"""The last step of the web build: the download's sizes, the service worker and the
precompressed files.

Writes into index.html the unpacked and brotli sizes of the files its loader counts (the
mark stays, so a second run writes them anew), then sw.js from its template with a cache
named after a hash of the page's files, then beside each file a .gz (gzip -9) and a .br (brotli -q 11) for a server that sends the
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
