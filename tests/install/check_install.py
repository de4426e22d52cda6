"""Installs the build to a scratch prefix and checks what a desktop finds there: the layout, the desktop entry and
its icons, and programs that find their content from where they lie.

Usage: check_install.py BUILD_FOLDER APP_ID
"""

import configparser
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BUILD = Path(sys.argv[1])
APP_ID = sys.argv[2]
THEME_SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)


def png_size(file):
    header = file.read_bytes()[:24]
    if header[:8] != b"\x89PNG\r\n\x1a\n" or header[12:16] != b"IHDR":
        raise AssertionError(f"{file} is not a PNG")
    return struct.unpack(">II", header[16:24])


class Install(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = Path(tempfile.mkdtemp(prefix="velmarto-install-"))
        # The second has a blank, as a home folder may.
        cls.plain, cls.prefix = cls.scratch / "plain", cls.scratch / "a prefix"
        for prefix in (cls.plain, cls.prefix):
            install = subprocess.run(["cmake", "--install", BUILD, "--prefix", prefix], capture_output=True, text=True)
            if install.returncode != 0:
                shutil.rmtree(cls.scratch)
                raise AssertionError(install.stdout + install.stderr)
        cls.share = cls.prefix / "share"

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch)

    @staticmethod
    def entry(prefix):
        parser = configparser.ConfigParser(interpolation=None, strict=True)
        parser.optionxform = str
        parser.read(prefix / "share/applications" / f"{APP_ID}.desktop", encoding="utf-8")
        return parser["Desktop Entry"]

    def test_the_layout_is_a_linux_programs(self):
        for program in ("velmarto", "velmarto-server"):
            self.assertTrue(shutil.which(program, path=self.prefix / "bin"), program)
        self.assertTrue((self.share / "velmarto/builtin/Data/build.json").is_file())
        self.assertTrue(any((self.share / "velmarto/cdn").iterdir()))

    def test_the_desktop_entry_is_valid_and_takes_the_games_links(self):
        # Quoted only where a blank needs it, since xdg-open alone takes the quotes for part of the name.
        programs = ((self.plain, f"{self.plain}/bin/velmarto"), (self.prefix, f'"{self.prefix}/bin/velmarto"'))
        for prefix, program in programs:
            file = prefix / "share/applications" / f"{APP_ID}.desktop"
            validation = subprocess.run(["desktop-file-validate", file], capture_output=True, text=True)
            self.assertEqual(validation.returncode, 0, validation.stdout + validation.stderr)
            self.assertEqual(validation.stdout, "", "no hints or warnings either")

            entry = self.entry(prefix)
            self.assertEqual(entry["Exec"], f"{program} %u")
            self.assertIn("x-scheme-handler/velmarto", entry["MimeType"].split(";"))
            self.assertEqual(entry["Icon"], APP_ID)

    def test_the_icon_comes_in_each_size_of_the_theme(self):
        theme = self.share / "icons/hicolor"
        for size in THEME_SIZES:
            self.assertEqual(png_size(theme / f"{size}x{size}/apps/{APP_ID}.png"), (size, size))
        self.assertIn(b"<svg", (theme / f"scalable/apps/{APP_ID}.svg").read_bytes())

    def test_the_installed_server_finds_its_content_from_anywhere(self):
        server = subprocess.Popen([self.prefix / "bin/velmarto-server", "--data-dir", self.scratch / "data"],
                                  cwd="/", stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        try:
            address = server.stdout.readline().strip()
        finally:
            server.terminate()
            errors = server.communicate(timeout=30)[1]
        self.assertRegex(address, r"^http://127\.0\.0\.1:\d+$", errors)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
