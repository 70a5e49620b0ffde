"""Drives webcp-host and the real module from outside. Runs under scripts/with-sample.

Arguments: the paths of webcp-host and of the module, then unittest's own.
"""

import contextlib
import http.server
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import unittest
from pathlib import Path

HOST, MODULE = sys.argv[1:3]
SAMPLE = Path(os.environ["WEBCP_SAMPLE"])
RESOURCE_ID = "01234567-89AB-CDEF-0123-456789ABCDEF"


@contextlib.contextmanager
def service(status):
    """Yields the URL of a loopback server that answers with `status`, and the list of its requests."""
    requests = []

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_POST(self):
            body = self.rfile.read(int(self.headers["Content-Length"]))
            requests.append((self.path, self.headers["Content-Type"], json.loads(body)))
            self.send_response(status)
            self.end_headers()
            self.wfile.write(b"the answer")

        def log_message(self, *_):
            pass

    with http.server.HTTPServer(("127.0.0.1", 0), Handler) as server:
        threading.Thread(target=server.serve_forever, args=(0.01,)).start()
        try:
            yield f"http://127.0.0.1:{server.server_port}", requests
        finally:
            server.shutdown()


def output_of(*command):
    return subprocess.run(command, capture_output=True, text=True, check=True).stdout


class Host(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.guest = shutil.copytree(SAMPLE / "guest", self.folder / "guest")

    def run_host(self, *arguments, before=(), **environment):
        environment = {**os.environ, "LANG": "C", "no_proxy": "*", **environment}
        command = [*before, HOST, "--resource-id", RESOURCE_ID.lower(), *arguments, self.guest]
        return subprocess.run(command, env=environment, cwd=self.folder, capture_output=True, text=True, timeout=60)

    def logs_left(self):
        return len(list(self.guest.glob("opt/Vostrel/*")))

    def test_a_backup_ends_in_a_posted_report(self):
        with service(201) as (url, requests):
            result = self.run_host("--service", url, WEBCP_HPAGENT_DEBUG="1")
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        for step in "cPanel: not detected", "Plesk: detected", "debug.txt, 5 bytes", "databases unlocked":
            self.assertIn(step, result.stdout)
        report = {
            "events": [{"type": "freeze"}, {"type": "thaw"}],
            "module": "webcp",
            "vendor_system": "plesk",
            "workload": {"agent_id": "webcp-host", "hostname": os.uname().nodename, "resource_id": RESOURCE_ID},
        }
        self.assertEqual(requests, [("/api/hosting-panels/v1/events", "application/json", report)])
        self.assertEqual(self.logs_left(), 0)

    def test_a_guest_without_a_panel_is_left_alone(self):
        shutil.rmtree(self.guest / "bin")
        self.assertEqual(self.run_host().returncode, 0)
        self.assertEqual(self.logs_left(), 3)

    def test_a_refused_report_is_a_failure(self):
        with service(503) as (url, _):
            result = self.run_host("--service", url)
        self.assertEqual(result.returncode, 1)
        self.assertIn("failed with status: 503, body: the answer", result.stdout)

    def test_an_error_of_the_module_is_caught_and_shown_in_the_users_language(self):
        without_settings = ["unshare", "-m", "sh", "-c", 'mount -t tmpfs none /etc/Vostrel && exec "$@"', "sh"]
        english = self.run_host(before=without_settings)
        self.assertEqual(english.returncode, 1)
        self.assertIn("webcp-host: The subkey cannot be found. (0xBE0081", english.stderr)
        self.assertRegex(self.run_host(before=without_settings, LANG="ru_RU.UTF-8").stderr, "[а-я].*0xBE0081")
        self.assertEqual(self.logs_left(), 3)

    def test_a_stripped_module_keeps_its_resources(self):
        output_of("strip", "-o", self.folder / "stripped é.so", MODULE)
        result = self.run_host("--module", "stripped é.so")
        self.assertIn('"events":[{"type":"freeze"}', result.stdout, result.stderr)

    def test_bad_arguments_fail(self):
        for argument, status in ("--bogus", 2), ("--resource-id=x", 2), ("--module=", 2), ("--module=none.so", 1):
            self.assertEqual(self.run_host(argument).returncode, status)
        self.assertIn("--service URL", output_of(HOST, "--help"))


class Binary(unittest.TestCase):
    def test_one_export_and_the_four_logging_imports(self):
        self.assertEqual(output_of("nm", "-Dj", "--defined-only", MODULE).split(), ["LoadAddons"])
        imports = output_of("nm", "-DjC", "--undefined-only", MODULE).splitlines()
        self.assertEqual(
            sorted(name for name in imports if "Logging_" in name or "LinuxEx" in name or "Common::" in name),
            ["Logging_BuildLineTag", "Logging_Log", "Logging_LogBuffer", "Logging_LogWithTag"],
        )

    def test_hardening(self):
        headers = output_of("readelf", "--wide", "--segments", "--dynamic", "--dyn-syms", MODULE)
        for mark in "GNU_RELRO", "BIND_NOW", r"GNU_STACK.* RW ", "__stack_chk_fail", "printf_chk|__[at]san_init":
            self.assertRegex(headers, mark)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[3:])
