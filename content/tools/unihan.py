"""Reads the Unihan fields the content pack is built from (Debian unicode-data)."""
import bz2
import re

UNIHAN = "/usr/share/unicode/Unihan_{}.txt.bz2"


def read_fields(part, fields):
    """Returns {field: {char: value}} for the given fields of one Unihan file."""
    out = {f: {} for f in fields}
    with bz2.open(UNIHAN.format(part), "rt", encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            code, field, value = line.rstrip("\n").split("\t", 2)
            if field in out:
                out[field][chr(int(code[2:], 16))] = value
    return out


def tgh_readings(value):
    """'038.110:cháng 466.110:zhǎng' -> ['cháng', 'zhǎng']"""
    return [item.split(":", 1)[1] for item in value.split()]


def pinlu_readings(value):
    """'zhǎng(1879) cháng(1179)' -> [('zhǎng', 1879), ('cháng', 1179)]"""
    return [(m.group(1), int(m.group(2))) for m in re.finditer(r"(\S+?)\((\d+)\)", value)]
