"""Writes a line to OUT_FILE each time a file named NAME in FOLDER is opened,
by any process, until it is ended. The folder is watched through inotify,
which stat() calls do not wake: only a real open counts.

Usage: file_opens.py FOLDER NAME OUT_FILE
"""

import ctypes
import os
import struct
import sys

IN_OPEN = 0x20
EVENT = struct.Struct("iIII")

folder, name, out = sys.argv[1], sys.argv[2].encode(), sys.argv[3]
os.makedirs(folder, exist_ok=True)
libc = ctypes.CDLL(None, use_errno=True)
fd = libc.inotify_init()
if fd < 0 or libc.inotify_add_watch(fd, folder.encode(), IN_OPEN) < 0:
    sys.exit("inotify: " + os.strerror(ctypes.get_errno()))
# Ready: the caller waits for this file before it starts the program.
open(out, "w").close()
while True:
    data = os.read(fd, 4096)
    at = 0
    while at < len(data):
        _, mask, _, length = EVENT.unpack_from(data, at)
        opened = data[at + EVENT.size:at + EVENT.size + length].rstrip(b"\0")
        at += EVENT.size + length
        if mask & IN_OPEN and opened == name:
            with open(out, "a") as record:
                record.write("opened\n")
