# make_argparse_golden.py: writes argparse_golden.inc, the expected behaviour of the command-line
# parser, by running each case through Python 3.11's argparse with the programs' declarations.
# Run it with Python 3.11 from this folder: python3 make_argparse_golden.py > argparse_golden.inc
# Arguments are str; a lone surrogate U+DCxx stands for the invalid byte xx, as Python receives
# such a byte on the command line.
import argparse
import contextlib
import io
import os
import sys

DECLARATIONS = {
    "verbalist": lambda p: p.add_argument("text"),
    "brisvane_relay": lambda p: [p.add_argument(n) for n in ("provider", "to_lang", "text")],
    "wordsplit": lambda p: p.add_argument("--text", default="", help=""),
}

COMMON = [
    [], ["-h"], ["--help"], ["--h"], ["--he"], ["--hel"], ["--help=x"], ["--help="], ["-h=x"],
    ["-hx"], ["-hello"], ["-hh"], ["-h x"], ["-Hello"], ["-x"], ["-x", "-y"], ["-"], ["--"],
    ["---"], ["--x"], ["--=x"], ["--="], ["-=x"], ["--textx"],
    # repr() of an ignored explicit argument: quotes, escapes, unprintable characters
    ["-h'x"], ["-h'\"x"], ["-h\\"], ["-h\x01\x7f"], ["-h\u200b"], ["-hé"], ["-h\U0001F600"],
    ["-h\U000E0001"], ["-h\u2028"], ["-h\xa0"], ["-h\udcff"], ["-h\t\r"],
]

CASES = {
    "verbalist": COMMON + [
        ["hello"], [""], ["", ""], ["a", "", "b"], ["a", "b"], ["a", "-h"], ["a", "b", "c", "-h"], ["-h", "x", "--=x"],
        ["- Hello there"], ["-x y"], ["-a\nb"],
        ["-5"], ["-2.5"], ["-.5"], ["-5."], ["-5\n"], ["-5\n\n"], ["-\u0663\u0664"], ["-\xb2"],
        ["-1e5"], ["--5"], ["- 5"],
        ["--", "-x"], ["--", "a", "b"], ["a", "--"], ["--", "--"], ["a", "--", "--"],
        ["-x", "a"], ["a", "-x"], ["-", "-"],
        ["line one\nline two\n"], ["naïve café — 東京"], ["\udcff\udcfe"], ["a\udce2\udc82b"],
    ],
    "brisvane_relay": COMMON + [
        ["deepl"], ["deepl", "de"], ["deepl", "de", "Hallo"], ["a", "b", "c", "d"],
        ["a", "b", "c", "d", "e"], ["a", "b", "c", "d", "-h"], ["a", "-x", "b", "c"], ["a", "b", "-x"],
        ["-x", "a", "b", "c"], ["a", "b", "c", "--"], ["a", "b", "--", "--"], ["a", "--", "b", "--"],
        ["--", "-x", "-y", "-z"], ["a", "b", "--", "-Hello"], ["deepl", "de", "-Hello"],
        ["deepl", "de", "- Hello there"], ["deepl", "de", "-5"], ["a", "-h", "b"],
        ["a", "b", "c", "-hx"], ["a", "--=x", "b", "c"], ["a", "b", "c", "-x", "-y"],
        ["googlev2", "zh", "Hello\nworld"], ["yandex", "ru", "東京 -x"], ["a", "b", "-"],
    ],
    "wordsplit": COMMON + [
        ["--text", "abc"], ["--text=abc"], ["--tex=abc"], ["--t", "x"], ["--te", "x"], ["--text"],
        ["--text", "-x"], ["--text", "-5"], ["--text", "-"], ["--text", "--"], ["--text=--"],
        ["--text="], ["--text", ""], ["--text", "a", "--text", "b"], ["x"], ["--text", "a", "--"],
        ["-h", "--=x"], ["--=x", "-h"], ["-t"], ["-tx"], ["--text", "- a b"], ["--text", "a b"],
        ["--text", "-h"], ["-h", "--text"], ["--text", "x", "-h"], ["--text=a=b"], ["--he=x"],
        ["--text", "Thisisatest.\n"], ["--text", "東京タワー"], ["--", "--text", "x"], ["a", "b"],
        ["--text", "a", "b", "-x"],
    ],
}

# Usage lines wrapped for long program names and narrow terminals.
LONG_PROG = "a-program-name-long-enough-to-wrap"
LAYOUT_CASES = [
    (decl, prog, columns, args)
    for decl in DECLARATIONS
    for prog, columns in [
        (LONG_PROG + "-x" * 7, "80"), (LONG_PROG + "-x" * 10, "80"), (LONG_PROG * 2, "80"),
        ("wörtertrenner-ünd-übersetzer-für-lange-namen-xy", "80"), ("verbalist", "30"),
        ("verbalist", "20"), ("verbalist", "1"), (LONG_PROG, "40"), ("", "80"), ("a prog", "80"),
        ("tool\n", "80"), ("\ntool", "80"), ("\udcfftool", "40"),
    ]
    for args in ([], ["-h"])
] + [
    # COLUMNS is read as int() reads it; a value that is no positive number counts as unset,
    # and then the width is the terminal's, or 80 where output goes elsewhere.
    ("brisvane_relay", LONG_PROG + "-x" * 10, columns, ["-h"])
    for columns in [" 100 ", "+90", "1_00", "0", "-5", "abc", "1__0", "", "4294967297"]
]


def run(decl, prog, columns, args):
    os.environ["COLUMNS"] = columns
    parser = argparse.ArgumentParser(prog=prog, description="")
    DECLARATIONS[decl](parser)
    out, err = io.StringIO(), io.StringIO()
    status = -1
    values = ""
    with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
        try:
            namespace = parser.parse_args(args)
            values = "".join(f"{k}={v!r}\n" for k, v in sorted(vars(namespace).items()))
        except SystemExit as e:
            status = e.code
    return status, out.getvalue(), err.getvalue(), values


def columns_give_width(columns):
    try:
        return int(columns) > 0
    except ValueError:
        return False


def literal(s):
    # A C++ string literal of the UTF-8 bytes of `s`, stray bytes and control characters as
    # three-digit octal escapes, everything else as written.
    out = ['"']
    for c in s:
        if 0xDC80 <= ord(c) <= 0xDCFF:
            out.append("\\%03o" % (ord(c) - 0xDC00))
        elif c in '"\\':
            out.append("\\" + c)
        elif c == "\n":
            out.append("\\n")
        elif ord(c) < 0x20 or ord(c) == 0x7F:
            out.append("\\%03o" % ord(c))
        elif 0x80 <= ord(c) < 0xA0 or ord(c) in (0x2028, 0x2029, 0x200B, 0xE0001):
            out.append("".join("\\%03o" % b for b in c.encode()))
        else:
            out.append(c)
    out.append('"')
    return "".join(out)


def main():
    if sys.version_info[:2] != (3, 11):
        sys.exit("the table must be written by Python 3.11")
    rows = [(d, d, "80", a) for d in DECLARATIONS for a in CASES[d]] + LAYOUT_CASES
    print("// Generated by make_argparse_golden.py from Python 3.11's argparse; do not edit.")
    print("// {declaration, prog, COLUMNS, whether COLUMNS gives the width, args,")
    print("//  exit status (-1: parsed), stdout, stderr, values}")
    for decl, prog, columns, args in rows:
        status, out, err, values = run(decl, prog, columns, args)
        fields = [literal(decl), literal(prog), literal(columns),
                  "true" if columns_give_width(columns) else "false",
                  "{" + ", ".join(literal(a) for a in args) + "}", str(status),
                  literal(out), literal(err), literal(values)]
        print("{" + ", ".join(fields) + "},")


main()
