# tests/wordsplit/cleanup_oracle.py: the clean-up rewrites applied with Python's re to each
# hex-encoded text on stdin; answers hex-encoded, one line each.
import re
import sys

for line in sys.stdin:
    s = bytes.fromhex(line.strip()).decode("utf-8")
    s = re.sub(r"([^\sA-Z\-])([A-Z])", r"\1 \2", s)
    s = s.replace("  ", " ")
    s = re.sub(r" *([\.\?\!\,])", r"\1", s)
    s = re.sub(r" *([\']) *", r"\1", s)
    s = re.sub("\n\\s*", "\n", s)
    s = re.sub(r"([A-Za-z0-9]) (\-[A-Za-z0-9])", r"\1\2", s)
    s = re.sub(r"([A-Za-z0-9]) %", r"\1%", s)
    s = re.sub("·$", ".", s)
    s = re.sub(r"\bDr\. *\b", "Dr.", s)
    print("=" + s.strip().encode("utf-8").hex())
