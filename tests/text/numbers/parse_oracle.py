# Python's int() and float() for each hex-encoded UTF-8 text on stdin: one line
# "<int answer> <float answer>", where an int is "I<digits>", a float "F<IEEE-754 bits in hex>"
# and a failure "E<message as hex UTF-8>".
import struct
import sys

sys.set_int_max_str_digits(0)  # the programs have no digit limit

for line in sys.stdin:
    s = bytes.fromhex(line.strip()).decode("utf-8")
    try:
        i = "I%d" % int(s)
    except ValueError as e:
        i = "E" + str(e).encode("utf-8").hex()
    try:
        f = "F" + struct.pack(">d", float(s)).hex()
    except ValueError as e:
        f = "E" + str(e).encode("utf-8").hex()
    print(i, f)
