# Python's answers for every code point. Input line "properties": runs of code points that
# share one row, as "first last row"; the row is the general category, one 0/1 flag each for
# isspace isalpha isdecimal isdigit isnumeric isalnum \w isupper islower isprintable, and the
# decimal value or "-". Input line "case": "code point lower upper" (hex UTF-8) for every code
# point that lower() or upper() changes.
import re
import sys
import unicodedata

word = re.compile(r"\w")


def row(c):
    flags = (c.isspace(), c.isalpha(), c.isdecimal(), c.isdigit(), c.isnumeric(), c.isalnum(),
             bool(word.match(c)), c.isupper(), c.islower(), c.isprintable())
    return "%s %s %s" % (unicodedata.category(c), "".join("1" if f else "0" for f in flags),
                         unicodedata.decimal(c, "-"))


for line in sys.stdin:
    mode = line.strip()
    if mode == "properties":
        first, current = 0, row(chr(0))
        for cp in range(1, 0x110000):
            r = row(chr(cp))
            if r != current:
                print(first, cp - 1, current)
                first, current = cp, r
        print(first, 0x10FFFF, current)
    elif mode == "case":
        for cp in range(0x110000):
            c = chr(cp)
            if c.lower() != c or c.upper() != c:
                print(cp, c.lower().encode("utf-8", "surrogatepass").hex(),
                      c.upper().encode("utf-8", "surrogatepass").hex())
