#!/usr/bin/python3
"""shared-birthday-explorer --class-room: a bad address is refused in one line with status 2
before any window opens; a good one opens the room at start and prints its address as one line,
and the page answers there. Loopback only; every wait is bounded.

Usage: explorerclassroom.py SHARED_BIRTHDAY_EXPLORER"""

import http.client
import os
import re
import subprocess
import sys
import tempfile

WAIT = 60


def main():
    program = sys.argv[1]
    faults = []
    for value in ["1.2.3:80", "127.0.0.1:0", "[fd12::3"]:
        run = subprocess.run([program, f"--class-room={value}"], capture_output=True, text=True,
                             timeout=WAIT, env=dict(os.environ, LANG="C.UTF-8"))
        lines = run.stderr.splitlines()
        if run.returncode != 2 or len(lines) != 1 or "--class-room: " not in lines[0]:
            faults.append(f"{value}: status {run.returncode}, {run.stderr!r}")
    with tempfile.TemporaryDirectory() as home:
        environment = dict(os.environ, LANG="C.UTF-8", QT_QPA_PLATFORM="offscreen",
                           XDG_CONFIG_HOME=home, HOME=home)
        explorer = subprocess.Popen([program, "--class-room", "127.0.0.1", "-n", "1..30"],
                                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                                    env=environment)
        try:
            line = explorer.stdout.readline().strip()
            match = re.fullmatch(r"Class room: http://127\.0\.0\.1:(\d+)(/\w+/)", line)
            if not match:
                faults.append(f"the address printed: {line!r}")
            else:
                connection = http.client.HTTPConnection("127.0.0.1", int(match.group(1)),
                                                        timeout=WAIT)
                connection.request("GET", match.group(2))
                response = connection.getresponse()
                if response.status != 200 or b'name="phone"' not in response.read():
                    faults.append(f"the page answered {response.status}")
                connection.close()
        finally:
            explorer.kill()
            explorer.wait(timeout=WAIT)
            explorer.stdout.close()
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
