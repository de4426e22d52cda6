"""Installs the build to scratch prefixes and checks what a desktop finds there: the layout, the desktop entry and its
icons, programs that find their content and their fonts from where they lie, and an uninstall that leaves the player's
data and the desktop's other entries as they were.

Usage: check_install.py BUILD_FOLDER APP_ID
"""

import configparser
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BUILD = Path(sys.argv[1])
APP_ID = sys.argv[2]
CONTENT = "share/velmarto-content"
THEME_SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)
SCHEME = "x-scheme-handler/velmarto"


def install(prefix):
    return subprocess.run(["cmake", "--install", BUILD, "--prefix", prefix], capture_output=True, text=True)


def installed(prefix):
    done = install(prefix)
    if done.returncode != 0:
        raise AssertionError(done.stdout + done.stderr)


def png_size(file):
    header = file.read_bytes()[:24]
    if header[:8] != b"\x89PNG\r\n\x1a\n" or header[12:16] != b"IHDR":
        raise AssertionError(f"{file} is not a PNG")
    return struct.unpack(">II", header[16:24])


def everything_below(folder):
    return sorted(str(path.relative_to(folder)) for path in folder.rglob("*"))


class Scratch(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = Path(tempfile.mkdtemp(prefix="velmarto-install-"))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch)


class Install(Scratch):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        # The second has a blank, as a home folder may.
        cls.plain, cls.prefix = cls.scratch / "plain", cls.scratch / "a prefix"
        try:
            for prefix in (cls.plain, cls.prefix):
                installed(prefix)
        except AssertionError:
            shutil.rmtree(cls.scratch)
            raise
        cls.share = cls.prefix / "share"

    @staticmethod
    def entry(prefix):
        parser = configparser.ConfigParser(interpolation=None, strict=True)
        parser.optionxform = str
        parser.read(prefix / "share/applications" / f"{APP_ID}.desktop", encoding="utf-8")
        return parser["Desktop Entry"]

    def test_the_layout_is_a_linux_programs(self):
        for program in ("velmarto", "velmarto-server", "velmarto-uninstall"):
            self.assertTrue(shutil.which(program, path=self.prefix / "bin"), program)
        self.assertTrue((self.prefix / CONTENT / "builtin/Data/build.json").is_file())
        self.assertTrue(any((self.prefix / CONTENT / "cdn").iterdir()))
        # That name is the player's data folder when the prefix is ~/.local.
        self.assertFalse((self.share / "velmarto").exists())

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
            self.assertIn(SCHEME, entry["MimeType"].split(";"))
            self.assertEqual(entry["Icon"], APP_ID)

    def test_a_relative_prefix_is_taken_from_the_working_folder_as_the_copies_are(self):
        done = subprocess.run(["cmake", "--install", BUILD.resolve(), "--prefix", "relative"], cwd=self.scratch,
                              capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
        self.assertEqual(self.entry(self.scratch / "relative")["Exec"], f"{self.scratch}/relative/bin/velmarto %u")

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

    def test_a_prefix_that_the_entry_cannot_name_stops_the_install_before_anything_is_copied(self):
        # A backslash is checked as it was typed, before the path is made absolute, which turns it into a slash.
        for character in '"%$\\':
            prefix = self.scratch / f"odd{character}prefix"
            done = install(prefix)
            self.assertNotEqual(done.returncode, 0, character)
            self.assertIn("cannot name a program", done.stderr, character)
            self.assertFalse(prefix.exists(), f"{character}: {len(everything_below(prefix))} files and folders")


class Uninstall(Scratch):
    """Each case starts from a prefix that holds the player's data, as ~/.local does."""

    def prepare(self, name, other_entry):
        prefix = self.scratch / name
        data = prefix / "share/velmarto"
        for file in ("state/server.db", "state/preferences.json", "documents/Music/a.ogg"):
            (data / file).parent.mkdir(parents=True, exist_ok=True)
            (data / file).write_text("progress")
        if other_entry:
            applications = prefix / "share/applications"
            applications.mkdir(parents=True)
            (applications / "other.desktop").write_text(
                "[Desktop Entry]\nType=Application\nName=Other\nExec=other %u\nMimeType=x-scheme-handler/other;\n")
            subprocess.run(["update-desktop-database", applications], check=True)
        return prefix

    def uninstalled(self, prefix):
        cache = prefix / "share/applications/mimeinfo.cache"
        installed(prefix)
        self.assertIn(f"{SCHEME}={APP_ID}.desktop", cache.read_text())
        done = subprocess.run([prefix / "bin/velmarto-uninstall"], cwd="/", capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
        # It says where the progress stays, for a player who wants it gone too.
        self.assertIn("share/velmarto", done.stdout)

    def test_it_leaves_the_players_data_and_the_other_entries_as_they_were(self):
        prefix = self.prepare("home/.local", other_entry=True)
        before = everything_below(prefix)
        self.uninstalled(prefix)
        self.assertEqual(everything_below(prefix), before)
        self.assertEqual((prefix / "share/velmarto/state/server.db").read_text(), "progress")
        cache = (prefix / "share/applications/mimeinfo.cache").read_text()
        self.assertNotIn("velmarto", cache)
        self.assertIn("x-scheme-handler/other=other.desktop", cache)

    def test_nothing_of_the_game_stays_where_it_was_the_only_entry(self):
        prefix = self.prepare("a prefix", other_entry=False)
        before = everything_below(prefix)
        self.uninstalled(prefix)
        self.assertEqual(everything_below(prefix), before)

    def test_it_removes_nothing_when_asked_for_help_or_given_what_it_does_not_know(self):
        prefix = self.prepare("asked", other_entry=False)
        installed(prefix)
        after_install = everything_below(prefix)
        cases = ((["--help"], 0, "stdout", "Usage: velmarto-uninstall"), (["-h"], 0, "stdout", "Usage:"),
                 (["--yes"], 2, "stderr", "unknown argument: --yes"), (["now"], 2, "stderr", "unknown argument: now"),
                 (["--help", "--all"], 2, "stderr", "nothing was removed"))
        for arguments, status, stream, words in cases:
            done = subprocess.run([prefix / "bin/velmarto-uninstall", *arguments], cwd="/", capture_output=True,
                                  text=True)
            self.assertEqual(done.returncode, status, arguments)
            self.assertIn(words, getattr(done, stream), arguments)
            self.assertEqual(everything_below(prefix), after_install, arguments)
        self.assertIn(str(prefix), subprocess.run([prefix / "bin/velmarto-uninstall", "--help"], capture_output=True,
                                                  text=True).stdout)


class Fonts(Scratch):
    """The installed game, started from / without a display, under a font configuration of its own."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.prefix = cls.scratch / "prefix"
        installed(cls.prefix)

    def configuration(self, name, families):
        fonts = self.scratch / name
        fonts.mkdir()
        for family in families:
            listed = subprocess.run(["fc-list", "-f", "%{file}\n", family], capture_output=True, text=True, check=True)
            for file in listed.stdout.split():
                shutil.copy(file, fonts)
        configuration = self.scratch / f"{name}.conf"
        configuration.write_text(f'<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">\n'
                                 f"<fontconfig><dir>{fonts}</dir><cachedir>{fonts}/cache</cachedir></fontconfig>\n")
        return configuration

    def start(self, configuration):
        environment = {key: value for key, value in os.environ.items() if key not in ("DISPLAY", "WAYLAND_DISPLAY")}
        environment.update(FONTCONFIG_FILE=str(configuration), HOME=str(self.scratch / "home"),
                           SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        data = self.scratch / f"{configuration.stem}-data"
        return subprocess.Popen([self.prefix / "bin/velmarto", "--data-dir", data], cwd="/", env=environment,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)

    def test_without_the_fonts_it_says_so_once_and_stops(self):
        game = self.start(self.configuration("none", ["DejaVu Sans"]))
        try:
            errors = game.communicate(timeout=60)[1]
        except subprocess.TimeoutExpired:
            game.kill()
            errors = game.communicate()[1]
            self.fail(f"it kept running: {errors[-2000:]}")
        self.assertNotEqual(game.returncode, 0)
        told = [line for line in errors.splitlines() if "font" in line]
        self.assertEqual(len(told), 1, errors)
        self.assertIn("Inter and EB Garamond", told[0])

    def test_it_finds_them_where_the_configuration_keeps_them(self):
        game = self.start(self.configuration("elsewhere", ["Inter", "EB Garamond"]))
        try:
            errors = game.communicate(timeout=10)[1]
            self.fail(f"it stopped with {game.returncode}: {errors[-2000:]}")
        except subprocess.TimeoutExpired:
            game.terminate()
            errors = game.communicate(timeout=30)[1]
        self.assertNotIn("font", errors)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
