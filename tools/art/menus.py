"""The menus' labels, read from engine/Menus.h, which the engine and the editor use too.

Each of its tables runs from "name = std::to_array<Row>({" to "});", and every row begins with its label, so the labels
are the texts that follow an opening brace.
"""

import re
from pathlib import Path

SOURCE = (Path(__file__).resolve().parents[2] / "engine" / "Menus.h").read_text(encoding="ascii")


def labels(table):
    body = re.search(rf"\b{table} = std::to_array<\w+>\(\{{(.*?)\n\}}\);", SOURCE, re.S)
    found = tuple(re.findall(r'\{"([^"]*)"', body.group(1)))
    assert found, f"{table} has no rows"
    return found


def count(constant):
    return int(re.search(rf"\b{constant} = (\d+);", SOURCE).group(1))
