#!/usr/bin/env python3
"""scripts/serve-web as a browser's cache needs it: HTTP/1.1, an ETag and a Last-Modified
on every file, 304 Not Modified to a request that names what the browser holds (by tag or
by date), the file again to one that names another version.
    serve_test.py      (from the clone, with build-web/ built)
"""
import http.client
import pathlib
import socket
import subprocess
import sys
import time

ROOT = pathlib.Path(__file__).resolve().parents[2]


def free_port():
    with socket.socket() as s:
        s.bind(('127.0.0.1', 0))
        return s.getsockname()[1]


def main():
    port = free_port()
    server = subprocess.Popen([str(ROOT / "scripts/serve-web"), str(port)], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    try:
        connection = None
        for _ in range(100):
            try:
                connection = http.client.HTTPConnection('127.0.0.1', port, timeout=5)
                connection.connect()
                break
            except OSError:
                time.sleep(0.1)

        def get(headers):
            # One connection for all: an HTTP/1.1 server keeps it open between answers.
            connection.request('GET', '/index.wasm', headers={'Accept-Encoding': 'br', **headers})
            answer = connection.getresponse()
            return answer, answer.read()

        first, body = get({})
        assert first.status == 200 and first.version == 11, (first.status, first.version)
        assert first.getheader('Content-Encoding') == 'br' and len(body) == int(first.getheader('Content-Length'))
        tag, modified = first.getheader('ETag'), first.getheader('Last-Modified')
        assert tag and modified, first.getheaders()
        cases = [({'If-None-Match': tag}, 304), ({'If-None-Match': f'"other", {tag}'}, 304),
                 ({'If-None-Match': '"other"'}, 200), ({'If-Modified-Since': modified}, 304),
                 ({'If-Modified-Since': 'Thu, 01 Jan 1970 00:00:00 GMT'}, 200),
                 ({'If-None-Match': '"other"', 'If-Modified-Since': modified}, 200)]
        for headers, status in cases:
            answer, body = get(headers)
            assert answer.status == status, f'{headers}: {answer.status}, not {status}'
            assert answer.getheader('ETag') == tag, f'{headers}: the tag changed to {answer.getheader("ETag")}'
            assert (len(body) > 0) == (status == 200), f'{headers}: {len(body)} bytes with {status}'
        print('serve-web: HTTP/1.1, ETag and Last-Modified, 304 to a conditional request')
    finally:
        server.terminate()
        server.wait()


if __name__ == '__main__':
    sys.exit(main())
