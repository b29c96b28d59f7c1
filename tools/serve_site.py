#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Serves the built page's folder on 127.0.0.1 with the types browsers want
for its files (web/content_types.json): a wasm stream and a module need theirs,
and the app's manifest its own.

    serve_site.py FOLDER PORT    (port 0: one the system picks)
"""
import functools
import http.server
import json
import pathlib
import sys

TYPES = json.loads((pathlib.Path(__file__).resolve().parent.parent / "web" / "content_types.json").read_text())


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}


def main():
    if len(sys.argv) != 3:
        sys.exit(f"usage: {sys.argv[0]} FOLDER PORT")
    folder, port = sys.argv[1], int(sys.argv[2])
    handler = functools.partial(SiteHandler, directory=folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"Serving it on http://127.0.0.1:{server.server_address[1]}/ (Ctrl-C stops)", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
