#!/usr/bin/env python3
"""Serves a folder of static files on 127.0.0.1 (the web build's page):
`web-serve.py FOLDER PORT`. WebAssembly goes out as application/wasm, which
browsers want for compiling it while it downloads."""
import functools
import http.server
import sys

folder, port = sys.argv[1], int(sys.argv[2])
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=folder)
handler.func.extensions_map = {**handler.func.extensions_map, ".wasm": "application/wasm"}
with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
    server.serve_forever()
