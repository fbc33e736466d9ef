# Answers, for each line "=TEXT" or "=TEXT =CHARS" (hex-encoded UTF-8) on stdin, Python's strip,
# lstrip and rstrip of TEXT, on white space or on the characters CHARS, hex-encoded after "=".
import sys


def h(s):
    return "=" + s.encode("utf-8").hex()


for line in sys.stdin:
    fields = [bytes.fromhex(f[1:]).decode("utf-8") for f in line.split()]
    s, chars = fields[0], (fields[1] if len(fields) > 1 else None)
    print(" ".join([h(s.strip(chars)), h(s.lstrip(chars)), h(s.rstrip(chars))]))
