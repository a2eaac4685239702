"""The generator as the build runs it. What it writes is compiled and tested in tests/platform/ecs."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

GENERATOR = Path(__file__).resolve().parents[2] / "tools/accessor_generator/generate.py"
OPENING = "context Test\nnamespace Test\ntype-names Test.{feature}\n[Time]\nDelay | data | float Value | A wait.\n"


class GeneratorTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def generate(self, text):
        (self.folder / "test.components").write_text(text)
        command = [sys.executable, "-B", GENERATOR, self.folder, "test.components", self.folder]
        return subprocess.run(command, capture_output=True, text=True)

    def test_only_changed_outputs_are_written(self):
        header, source = self.folder / "test.h", self.folder / "test.cpp"
        self.generate(OPENING)
        for output in (header, source):
            os.utime(output, (0, 0))

        self.generate(OPENING.replace("A wait.", "A hold."))

        self.assertNotEqual(header.stat().st_mtime, 0)
        self.assertEqual(source.stat().st_mtime, 0)

    def test_a_wrong_row_is_named_by_file_and_line(self):
        for row, complaint in [
            ("Delay | flag | | Again.", "listed twice"),
            ("Pause | flag | A column short.", "Name | kind | fields | meaning"),
            ("Pause | uniqe flag | | Misspelled.", "'uniqe' is no kind"),
            ("Pause | unique | | Neither.", "either data or a flag"),
            ("Pause | flag | int Value | With a field.", "a flag has none"),
            ("Cell | index data | int X; int Y | Two keys.", "exactly one field"),
            ("Cell | data | int X, int Y | A comma.", "';' between fields"),
        ]:
            with self.subTest(row):
                result = self.generate(OPENING + row)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn("test.components:6: error:", result.stderr)
                self.assertIn(complaint, result.stderr)
                self.assertFalse((self.folder / "test.h").exists())


if __name__ == "__main__":
    unittest.main()
