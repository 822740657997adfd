"""A game-data server on 127.0.0.1 that serves a folder and mistreats one file of it.

Usage: hostile-server.py FOLDER MODE FILE PORT_FILE
MODE is how FILE (a name below the language folder, such as Init.json) is answered:
  good      as it is
  silent    the request is taken and never answered
  trickle   its size and then a byte a second
  huge      200 MB of blanks inside a table, the size announced
  endless   the same without a size, for as long as it is read
  packed    a table just short of 2 MB, of empty rows
  deep      a table of lists in lists, nearly 2 MB deep
  names     an index of 100,000 names
The server writes its port to PORT_FILE once it listens, and runs until it is killed."""

import http.server
import itertools
import json
import os
import socketserver
import sys
import time

folder, mode, mistreated, port_file = sys.argv[1:5]


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def send_length(self, length):
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        if length is None:
            self.send_header("Transfer-Encoding", "chunked")
        else:
            self.send_header("Content-Length", str(length))
        self.end_headers()

    def do_GET(self):
        path = os.path.join(folder, self.path.lstrip("/"))
        try:
            if os.path.basename(path) == mistreated and mode != "good":
                getattr(self, mode)(path)
                return
            with open(path, "rb") as file:
                body = file.read()
        except (FileNotFoundError, IsADirectoryError):
            self.send_error(404)
            return
        except (BrokenPipeError, ConnectionResetError):
            return
        self.send_length(len(body))
        self.wfile.write(body)

    def silent(self, path):
        time.sleep(3600)

    def trickle(self, path):
        with open(path, "rb") as file:
            body = file.read()
        self.send_length(len(body))
        for byte in body:
            self.wfile.write(bytes([byte]))
            self.wfile.flush()
            time.sleep(1)

    def blanks(self, chunked, megabytes):
        head, tail, block = b'{"Array":[', b"]}", b" " * (1 << 20)
        if not chunked:
            self.send_length(len(head) + len(tail) + megabytes * len(block))
        parts = itertools.chain([head], itertools.repeat(block, megabytes), [tail])
        for part in parts:
            self.wfile.write(b"%x\r\n%s\r\n" % (len(part), part) if chunked else part)

    def huge(self, path):
        self.blanks(False, 200)

    def endless(self, path):
        self.send_length(None)
        self.blanks(True, 1 << 30)

    def packed(self, path):
        rows = (2 << 20) // 3 - 10
        body = b'{"Array":[' + b"{}," * rows + b"{}]}"
        self.send_length(len(body))
        self.wfile.write(body)

    def deep(self, path):
        depth = (2 << 20) // 2 - 10
        body = b'{"Array":' + b"[" * depth + b"]" * depth + b"}"
        self.send_length(len(body))
        self.wfile.write(body)

    def names(self, path):
        body = json.dumps({"FileName": ["VariableData.json"] + ["%d.json" % n for n in range(100000)]}).encode()
        self.send_length(len(body))
        self.wfile.write(body)


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True


server = Server(("127.0.0.1", 0), Handler)
with open(port_file + ".tmp", "w") as out:
    out.write(str(server.server_address[1]))
os.rename(port_file + ".tmp", port_file)
server.serve_forever()
