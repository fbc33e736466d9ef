# Answers, for each hex-encoded UTF-8 text on stdin, what Python's str methods give, one line
# of blank-separated fields: texts hex-encoded after "=", lists as comma-separated hex pieces.
import sys


def h(s):
    return "=" + s.encode("utf-8").hex()


def hl(pieces):
    return "=" + ",".join(p.encode("utf-8").hex() for p in pieces)


def flags(*answers):
    return "".join("1" if a else "0" for a in answers)


for line in sys.stdin:
    s = bytes.fromhex(line.strip()).decode("utf-8")
    print(" ".join([
        h(s.lower()), h(s.upper()),
        flags(s.isupper(), s.islower(), s.isalpha(), s.isdigit(), s.isdecimal(), s.isalnum(),
              s.isspace()),
        h(s.strip()), h(s.lstrip()), h(s.rstrip()), h(s.strip(" a\u03a3")),
        hl(s.split()), hl(s.split(" ")), hl(s.split("a\u03a3")),
        h(" ".join(s)), h(s.replace("a", "<>")), h(s.replace("", "|")),
        str(s.count(" ")), str(s.count("")), h(repr(s)),
    ]))
