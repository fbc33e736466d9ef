# tests/wordsplit/ignorecase_oracle.py: for each pattern character on stdin (hex-encoded),
# the code points that re.IGNORECASE lets it match, as comma-separated hex numbers.
import re
import sys

everything = "".join(chr(c) for c in range(0x110000) if not 0xD800 <= c <= 0xDFFF)
for line in sys.stdin:
    pattern = bytes.fromhex(line.strip()).decode("utf-8")
    found = [m.start() for m in re.finditer(re.escape(pattern), everything, re.IGNORECASE)]
    print(",".join("%x" % ord(everything[i]) for i in found))
