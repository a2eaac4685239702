#!/usr/bin/env python3
"""Turns the catalogue of an entity context into its C++ header and source file."""

import argparse
import sys
from pathlib import Path

from catalogue import CatalogueError, read_catalogue
from header import header_lines
from source import source_lines


def write_if_changed(path: Path, text: str):
    """An output that keeps its time stamp makes nothing rebuild."""
    if path.exists() and path.read_text(encoding="utf-8") == text:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


def generate(root: Path, catalogue_path: Path, output: Path):
    catalogue = read_catalogue(root / catalogue_path)
    notice = f"// Generated from {catalogue_path.as_posix()}. Edit that file, not this one."
    header, source = catalogue_path.with_suffix(".h"), catalogue_path.with_suffix(".cpp")
    for path, lines in ((header, header_lines(catalogue)), (source, source_lines(catalogue, header.as_posix()))):
        write_if_changed(output / path, "\n".join([notice, *lines]) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("root", type=Path, help="the folder from which includes are spelled")
    parser.add_argument("catalogue", type=Path, help="the catalogue, relative to the root")
    parser.add_argument("output", type=Path, help="the folder below which the catalogue's path is repeated")
    arguments = parser.parse_args()
    try:
        generate(arguments.root, arguments.catalogue, arguments.output)
    except (CatalogueError, OSError) as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
