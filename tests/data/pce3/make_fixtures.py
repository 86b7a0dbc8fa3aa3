#!/usr/bin/env python3
"""Writes the PCE 3 test archives of this folder from the tables below (run it after a change).

Every table is fixed-column Windows-1252 text with CR LF line ends, as the French exports are.
"""
import io
import zipfile
from pathlib import Path

HERE = Path(__file__).resolve().parent
STAMP = (2026, 6, 21, 12, 0, 0)


def col(*parts):
    """A line from (text, width) parts; each text is padded or cut to its width."""
    return "".join(text.ljust(width)[:width] for text, width in parts)


def meet_line(code, name, date, city, pool, lanes):
    return col((code, 3), ("", 1), (name, 40), (date, 8), ("", 8), (city, 30), (pool, 2), (lanes, 2))


def programme(code, event, date, categories, number):
    return col((code, 3), (event, 2), (date, 8), ("", 3), ("C" if categories else "", 1), (number, 2))


def licence(key, last, first, gender, birth, nation):
    return col((key, 19), (last, 25), (first, 20), (gender, 1), (birth, 8), (nation, 3))


def entry(code, event, key, time):
    return col((code, 3), (event, 2), (key, 19), (time, 7))


def result(code, event, round_letter, heat, key, times):
    return col((code, 3), (event, 2), (round_letter, 1), ("", 1), (heat, 1), ("", 2), (key, 19)) + "".join(
        t.ljust(7) for t in times).rstrip()


def relay(code, event, key, suffixes):
    return col((code, 3), (event, 2), (key, 19)) + "".join(s.ljust(6) for s in suffixes).rstrip()


def write_zip(name, tables, folder="", broken=None):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED) as z:
        for table, lines in tables.items():
            info = zipfile.ZipInfo(folder + table, STAMP)
            info.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(info, "".join(line + "\r\n" for line in lines).encode("cp1252"))
    data = bytearray(buffer.getvalue())
    if broken:
        # The compressed data of that entry starts with a block of the reserved type, so reading
        # it fails.
        data[data.index(broken.encode()) + len(broken)] = 0xFF
    (HERE / name).write_bytes(bytes(data))


PARIS, LYON, ESSEN, TEAM = "FRA 010000123", "FRA 020000456", "GER 030000999", "FRA0000000000"

# A two-day short-course meet with 8 lanes: age groups, series and finals with a B-final, ties,
# a relay with its swimmers, an 800 m with some splits, a foreign swimmer, a national team, an
# unknown club and an unknown licence, lines of another meet and non-finisher codes.
main = {
    "origine.txt": ["Natation Export 3.2"],
    "rcomp.txt": [meet_line("C01", "Meeting régional d'été", "21062026", "Montpellier", "25", "08")],
    "pcomp.txt": [
        programme("C01", "02", "21062026", True, "1"),   # women 100 free, age groups
        programme("C01", "62", "21062026", False, "2"),  # men 100 back (62 mod 50 = 12)
        programme("C01", "36", "22062026", False, "3"),  # mixed 4 x 100 medley
        programme("C01", "55", "22062026", False, "4"),  # men 800 free
        programme("C01", "17", "22062026", False, "5"),  # code without a style: left out
    ],
    "categori.txt": [
        col(("01", 2), ("2010", 4), ("2013", 4), ("Benjamins", 20)),
        col(("02", 2), ("2006", 4), ("2009", 4), ("Minimes", 20)),
        col(("03", 2), ("0000", 4), ("2005", 4), ("Seniors", 20)),
    ],
    "club.txt": [
        col((PARIS, 13), ("CN Paris", 30)),
        col((LYON, 13), ("ASPTT Lyon", 30)),
        col((TEAM, 13), ("Equipe de France", 30)),
    ],
    "licence.txt": [
        licence(PARIS + "100001", "Martin", "Léa", "F", "12032011", "FRA"),
        licence(PARIS + "100002", "Durand", "Chloé", "F", "05052008", "FRA"),
        licence(PARIS + "100003", "Leroy", "Manon", "F", "09092009", "FRA"),
        licence(PARIS + "100004", "Girard", "Inès", "F", "10102010", "FRA"),
        licence(LYON + "200001", "Bernard", "Hugo", "H", "01012004", "FRA"),
        licence(LYON + "200002", "Petit", "Lucas", "H", "15071999", "FRA"),
        licence(LYON + "200003", "Roux", "Emma", "F", "20022009", "FRA"),
        licence(LYON + "200004", "Moreau", "Jade", "F", "11112010", "FRA"),
        licence(LYON + "R00001", "Relais mixte", "", "H", "", "FRA"),
        licence(LYON + "R00001", "Relais mixte", "", "F", "", "FRA"),
        licence(ESSEN + "300001", "Schmidt", "Jonas", "H", "03031998", "GER"),
        licence(TEAM + "900001", "Dupont", "Paul", "H", "01012000", "FRA"),
    ],
    "engag.txt": [
        entry("C01", "02", PARIS + "100001", "0011050"),
        entry("C01", "62", LYON + "200001", "0011100"),
        entry("C01", "36", LYON + "R00001", "0045000"),
        entry("C99", "62", LYON + "200002", "0010000"),  # another meet: left out
    ],
    "prres.txt": [
        # women 100 free, series: the age group by age
        result("C01", "02", "S", "", PARIS + "100001", ["0010512", "0003050"]),
        result("C01", "02", "S", "", PARIS + "100002", ["0010400"]),
        result("C01", "02", "S", "", LYON + "200003", ["0010400"]),
        result("C01", "02", "S", "", LYON + "200004", ["0010600"]),
        # final A (heat 1) with a tie, final B (heat 2) from place 9
        result("C01", "02", "F", "1", PARIS + "100002", ["0010300"]),
        result("C01", "02", "F", "1", LYON + "200003", ["0010350"]),
        result("C01", "02", "F", "1", PARIS + "100001", ["0010350"]),
        result("C01", "02", "F", "1", LYON + "200004", ["0010420"]),
        result("C01", "02", "F", "2", PARIS + "100003", ["0010500"]),
        result("C01", "02", "F", "2", PARIS + "100004", ["0010600"]),
        # men 100 back
        result("C01", "62", "S", "", LYON + "200001", ["0011000"]),
        result("C01", "62", "S", "", LYON + "200002", ["0010900"]),
        result("C01", "62", "S", "", ESSEN + "300001", ["0011200"]),
        result("C01", "62", "S", "", TEAM + "900001", ["0011500"]),
        result("C01", "62", "S", "", PARIS + "100099", ["0011800"]),  # no licence line
        result("C01", "62", "S", "", LYON + "200001", ["9200000"]),  # non-finisher code
        result("C99", "62", "S", "", LYON + "200002", ["0010000"]),  # another meet
        # mixed relay: final time, then the splits from 350 m down to 50 m
        result("C01", "36", "S", "", LYON + "R00001",
               ["0045000", "0041500", "0034000", "0030200", "0022500", "0015000", "0011200", "0003400"]),
        result("C01", "36", "S", "", PARIS + "R00001", ["0047000"]),
        # men 800 free: splits at 400 and 100 only
        result("C01", "55", "S", "", LYON + "200002",
               ["0090000", "", "", "", "0043000", "", "", "0010500"]),
        # men 50 fly (81 mod 50 = 31): not in the programme
        result("C01", "81", "S", "", LYON + "200002", ["0002800"]),
        # an unknown club
        result("C01", "81", "S", "", "FRA 099999999" + "999999", ["0002900"]),
    ],
    "relais.txt": [
        relay("C01", "36", LYON + "R00001", ["200001", "200003", "200002", "200004"]),
    ],
}
write_zip("meeting_montpellier_25m.zip", main)

# The variant that names the meet and its city on lines 2 and 3 of "rcomp.txt", in a folder of
# the archive and with names in capitals; no "origine.txt".
variant = {
    "RCOMP.TXT": [meet_line("N01", "", "20122026", "", "50", "10"), "FORMAT_VANTOR", "Meeting de Noël", "Nantes"],
    "PCOMP.TXT": [programme("N01", "53", "20122026", False, "1")],
    "LICENCE.TXT": [licence(PARIS + "100002", "Durand", "Chloé", "F", "05052008", "FRA")],
    "PRRES.TXT": [result("N01", "53", "S", "", PARIS + "100002", ["0021000", "0015500", "0010200", "0004900"])],
}
write_zip("noel_variant_50m.zip", {k: v for k, v in variant.items()}, folder="export/")

# Two meet lines: only the first meet is read, with a warning.
two = {
    "rcomp.txt": [meet_line("A01", "Coupe d'automne", "04102026", "Lille", "50", "08"),
                  meet_line("A02", "Coupe d'hiver", "05122026", "Lille", "50", "08")],
    "pcomp.txt": [programme("A01", "01", "04102026", False, "1")],
    "prres.txt": [result("A01", "01", "S", "", PARIS + "100001", ["0003100"]),
                  result("A02", "01", "S", "", PARIS + "100001", ["0003000"])],
}
write_zip("two_meets_50m.zip", two)

write_zip("bad_lanes.zip", {"rcomp.txt": [meet_line("B01", "Sans couloirs", "01012026", "Paris", "25", "xx")]})
write_zip("bad_no_meet.zip", {"rcomp.txt": [], "pcomp.txt": [programme("B01", "01", "01012026", False, "1")]})
write_zip("bad_broken_table.zip", dict(main), broken="prres.txt")
