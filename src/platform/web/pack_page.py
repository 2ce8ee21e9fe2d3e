#!/usr/bin/env python3
"""The last step of the web build: the service worker and the precompressed files.

Gives the data file's loader an id made from the data, writes sw.js from its template with
a cache named after a hash of the page's files, then beside each file a .gz (gzip -9) and a .br (brotli -q 11) for a server that sends the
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


def main():
    build = pathlib.Path(sys.argv[1])
    template = pathlib.Path(sys.argv[2]).read_text(encoding='utf-8')
    files = sys.argv[3:]
    fix_package_id(build)
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b'\0' + (build / name).read_bytes())
    cache = 'fruitblend-' + digest.hexdigest()[:12]
    # The page itself is asked for as the folder; both names are kept.
    kept = ['./'] + [name for name in files if name != 'index.html'] + ['index.html']
    sw = template.replace('@CACHE@', cache).replace('@FILES@', json.dumps(kept))
    (build / 'sw.js').write_text(sw, encoding='utf-8')
    for name in files + ['sw.js']:
        path = build / name
        data = path.read_bytes()
        pathlib.Path(f'{path}.gz').write_bytes(gzip.compress(data, compresslevel=9, mtime=0))
        subprocess.run(['brotli', '-q', '11', '-f', '-o', f'{path}.br', str(path)], check=True)
    print(f'pack_page: {cache}, {len(files) + 1} files packed')


if __name__ == '__main__':
    main()
