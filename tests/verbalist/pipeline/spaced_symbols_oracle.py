# tests/verbalist/pipeline/spaced_symbols_oracle.py: re.sub(r"(\W+?)\1+", r"\1", s) for each
# hex-encoded text on stdin; answers hex-encoded, one line each.
import re
import sys

for line in sys.stdin:
    s = bytes.fromhex(line.strip()).decode("utf-8")
    print(re.sub(r"(\W+?)\1+", r"\1", s).encode("utf-8").hex())
