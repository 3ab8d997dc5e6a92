#!/usr/bin/python3
"""The class room's server with real clients: pages and sends as phones make them, every limit
and malformed request, a paused room, 200 phones at once each from its own loopback address, and
1000 idle connections that do not keep 50 phones out. All traffic stays on 127.0.0.0/8, and every
wait is bounded.

Usage: classroomserver.py SERVECLASSROOM"""

import http.client
import queue
import re
import resource
import socket
import subprocess
import sys
import threading
import time
import unittest
import urllib.parse

PROGRAM = None
WAIT = 20  # seconds, the most any one wait takes


class Room:
    """The server, run for one test, with what it prints read as it comes."""

    def __init__(self, *limits):
        self.process = subprocess.Popen([PROGRAM, "127.0.0.1", *map(str, limits)],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.lines = queue.Queue()
        first = self.process.stdout.readline()
        match = re.match(r"Class room: http://127\.0\.0\.1:(\d+)(/\w+/)$", first.strip())
        assert match, first
        self.port, self.path = int(match.group(1)), match.group(2)
        threading.Thread(target=self._read, daemon=True).start()
        self.last = "room 0"

    def _read(self):
        for line in self.process.stdout:
            self.lines.put(line.strip())

    def tell(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()

    def room(self, until=None):
        """Returns the room's last line once until(line) holds, or the last one within a second."""
        deadline = time.monotonic() + (WAIT if until else 1)
        while time.monotonic() < deadline:
            try:
                line = self.lines.get(timeout=max(0.01, deadline - time.monotonic()))
            except queue.Empty:
                break
            if line.startswith("room"):
                self.last = line
                if until and until(line):
                    return line
        return self.last

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=WAIT)
        self.process.stdout.close()

    def request(self, method, path=None, body=None, headers=None, source="127.0.0.1"):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=WAIT,
                                                source_address=(source, 0))
        sent = dict(headers or {})
        if body is not None:
            sent.setdefault("Content-Type", "application/x-www-form-urlencoded")
        connection.request(method, path or self.path, body=body, headers=sent)
        response = connection.getresponse()
        page = response.read().decode("utf-8")
        connection.close()
        return response, page

    def phone(self, source="127.0.0.1", language="en"):
        """Opens the page as a phone does; returns its token and the page."""
        response, page = self.request("GET", headers={"Accept-Language": language},
                                      source=source)
        assert response.status == 200, response.status
        return re.search(r'name="phone" value="(\w+)"', page).group(1), page

    def send(self, phone, source="127.0.0.1", **fields):
        body = urllib.parse.urlencode({"phone": phone, **fields})
        return self.request("POST", body=body, source=source)


def raw(port, data, wait=WAIT):
    """Sends data on a connection of its own; returns all it gets back before the close."""
    with socket.create_connection(("127.0.0.1", port), timeout=wait) as connection:
        connection.sendall(data)
        got = b""
        while True:
            part = connection.recv(65536)
            if not part:
                return got
            got += part


class ClassRoomServerTest(unittest.TestCase):
    def setUp(self):
        self.room = Room(800, 100, 50)

    def tearDown(self):
        self.room.close()

    def test_each_phone_is_one_person_and_may_change_its_day(self):
        first, page = self.room.phone()
        self.assertIn("Pick the month and the day", page)
        response, page = self.room.send(first, month=3, day=3)
        self.assertEqual(response.status, 200)
        self.assertIn("March 3 is in the room", page)
        self.assertEqual(self.room.room(lambda line: line == "room 1 3-3"), "room 1 3-3")
        response, page = self.room.send(first, month=2, day=29)
        self.assertIn("now February 29", page)
        self.assertEqual(self.room.room(lambda line: "2-29" in line), "room 1 2-29")
        second, _ = self.room.phone()
        self.assertNotEqual(first, second)
        response, page = self.room.send(second, choose="1")
        self.assertEqual(response.status, 200)
        line = self.room.room(lambda line: line.startswith("room 2"))
        month, day = map(int, line.split()[-1].split("-"))
        self.assertTrue(1 <= month <= 12 and 1 <= day <= 31, line)

    def test_the_page_speaks_the_phones_language(self):
        for header, language, words in [("de-DE,de;q=0.9", "de", ["März", "Dein Geburtstag"]),
                                        ("fr-CH, fr;q=0.9", "fr", ["mars", "Ton anniversaire"]),
                                        ("es-ES", "es", ["marzo", "Tu cumpleaños"]),
                                        ("pt-BR", "en", ["March", "Your birthday"])]:
            _, page = self.room.phone(language=header)
            self.assertIn(f'<html lang="{language}">', page)
            for word in words:
                self.assertIn(word, page)

    def test_what_is_wrong_is_refused_and_the_room_untouched(self):
        phone, _ = self.room.phone()
        for fields, status in [({"month": 2, "day": 30}, 400), ({"month": 13, "day": 1}, 400),
                               ({"month": "march", "day": 3}, 400), ({"month": 3}, 400)]:
            response, page = self.room.send(phone, **fields)
            self.assertEqual(response.status, status, fields)
            self.assertIn('class="note fault"', page)
        response, page = self.room.send("notaphone", month=3, day=3)
        self.assertEqual(response.status, 400)
        self.assertIn("out of date", page)
        other = "/" + "z" * (len(self.room.path) - 2) + "/"
        for method, path, status in [("GET", other, 404), ("GET", "/", 404),
                                     ("GET", "/favicon.ico", 404), ("PUT", None, 405),
                                     ("DELETE", None, 405), ("GET", self.room.path[:-1], 303),
                                     ("GET", self.room.path.upper(), 200)]:
            response, _ = self.room.request(method, path)
            self.assertEqual(response.status, status, (method, path))
        head = f"GET {self.room.path} HTTP/1.1\r\nHost: a\r\n".encode()
        self.assertTrue(raw(self.room.port, head + b"X: " + b"a" * 5000 + b"\r\n\r\n")
                        .startswith(b"HTTP/1.1 431 "))
        post = f"POST {self.room.path} HTTP/1.1\r\nContent-Length: 300\r\n\r\n".encode()
        self.assertTrue(raw(self.room.port, post + b"a" * 300).startswith(b"HTTP/1.1 413 "))
        self.assertTrue(raw(self.room.port, b"GET / HTTP/2.0\r\n\r\n").startswith(b"HTTP/1.1 505 "))
        self.assertTrue(raw(self.room.port, b"\x16\x03\x01\x00\x05hello\r\n\r\n")
                        .startswith(b"HTTP/1.1 400 "))
        # A request that never comes whole is cut off, answered with nothing.
        started = time.monotonic()
        self.assertEqual(raw(self.room.port, head[:20]), b"")
        self.assertLess(time.monotonic() - started, WAIT)
        self.assertEqual(self.room.room(), "room 0")

    def test_a_paused_room_takes_no_one(self):
        phone, _ = self.room.phone()
        self.room.tell("pause")
        response, page = self.room.send(phone, month=5, day=5)
        self.assertEqual(response.status, 503)
        self.assertIn("paused", page)
        self.room.tell("resume")
        response, _ = self.room.send(phone, month=5, day=5)
        self.assertEqual(response.status, 200)
        self.assertEqual(self.room.room(lambda line: line == "room 1 5-5"), "room 1 5-5")

    def test_two_hundred_phones_at_once_each_land_once(self):
        failures = []

        def phone(index):
            source = f"127.0.0.{index + 2}"
            try:
                token, _ = self.room.phone(source=source)
                month, day = index % 12 + 1, index % 28 + 1
                response, _ = self.room.send(token, source=source, month=month, day=day)
                if response.status != 200:
                    failures.append((source, response.status))
            except Exception as error:  # noqa: BLE001 - each phone's fault is told
                failures.append((source, repr(error)))

        threads = [threading.Thread(target=phone, args=(i,)) for i in range(200)]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join(WAIT)
        self.assertEqual(failures, [])
        line = self.room.room(lambda line: line.startswith("room 200"))
        self.assertTrue(line.startswith("room 200 "), line[:40])
        self.assertEqual(len(line.split()) - 2, 200)

    def test_a_thousand_idle_connections_keep_no_phone_out(self):
        soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
        resource.setrlimit(resource.RLIMIT_NOFILE, (min(hard, max(soft, 4096)), hard))
        idle = []
        for index in range(1000):
            connection = socket.socket()
            connection.settimeout(WAIT)
            connection.bind((f"127.0.1.{index % 250 + 1}", 0))
            connection.connect(("127.0.0.1", self.room.port))
            idle.append(connection)
        failures = []

        def phone(index):
            source = f"127.0.2.{index + 1}"
            try:
                token, _ = self.room.phone(source=source)
                response, _ = self.room.send(token, source=source, month=1, day=index % 28 + 1)
                if response.status != 200:
                    failures.append(response.status)
            except Exception as error:  # noqa: BLE001
                failures.append(repr(error))

        threads = [threading.Thread(target=phone, args=(i,)) for i in range(50)]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join(WAIT)
        for connection in idle:
            connection.close()
        self.assertEqual(failures, [])
        self.assertTrue(self.room.room(lambda line: line.startswith("room 50")).startswith("room 50"))


class FloodTest(unittest.TestCase):
    def test_one_address_flooding_is_held_back(self):
        room = Room(800, 5, 0.001)
        try:
            statuses = [room.request("GET")[0].status for _ in range(8)]
            self.assertEqual(statuses[:5], [200] * 5)
            self.assertEqual(statuses[5:], [429] * 3)
            # Another address is not held back.
            self.assertEqual(room.request("GET", source="127.0.0.9")[0].status, 200)
        finally:
            room.close()


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main(verbosity=2)
