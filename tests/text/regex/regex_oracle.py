# regex_oracle.py: answers regex_test.cc's cases with Python's re, one result line per case.
# Input (on stdin): one case a line, tab-separated: operation, flags ("i" for
# IGNORECASE), then pattern, subject and argument as hex of their UTF-8, then a number (the
# byte offset for search/match, the count for sub). Output: the result in the form that
# regex_test.cc writes for the C++ side; offsets are in bytes.
import re
import sys
import warnings

ESCAPED = set('\\|,;()=')


def esc(s):
    return ''.join('\\%02x' % ord(c) if c in ESCAPED or ord(c) < 0x20 or c == '\x7f' else c
                   for c in s)


def byte_offsets(s):
    offsets = [0]
    for c in s:
        offsets.append(offsets[-1] + len(c.encode()))
    return offsets


def show_match(m, offsets):
    if m is None:
        return 'None'
    parts = []
    for i in range(m.re.groups + 1):
        if m.start(i) < 0:
            parts.append('unset')
        else:
            parts.append('%d-%d=%s' % (offsets[m.start(i)], offsets[m.end(i)], esc(m.group(i))))
    return ','.join(parts)


def show_item(item):
    if isinstance(item, tuple):
        return '(' + ','.join(esc(x) for x in item) + ')'
    return esc(item)


def every_code_point():
    return ''.join(chr(c) for c in range(0x110000) if not 0xD800 <= c <= 0xDFFF)


def code_point_ranges(matches):
    ranges = []
    for c in map(ord, matches):
        if ranges and ranges[-1][1] == c - 1:
            ranges[-1][1] = c
        else:
            ranges.append([c, c])
    return ','.join('%x-%x' % (a, b) for a, b in ranges)


def run(op, flags, pattern, subject, arg, number):
    if op == 'escape':
        return esc(re.escape(subject))
    r = re.compile(pattern, re.IGNORECASE if 'i' in flags else 0)
    if op == 'ranges':
        return code_point_ranges(r.findall(every_code_point()))
    offsets = byte_offsets(subject)
    pos = offsets.index(number) if number in offsets else len(subject) + 1
    if op == 'search':
        return show_match(r.search(subject, pos), offsets)
    if op == 'match':
        return show_match(r.match(subject, pos), offsets)
    if op == 'fullmatch':
        return show_match(r.fullmatch(subject), offsets)
    if op == 'finditer':
        return ';'.join(show_match(m, offsets) for m in r.finditer(subject))
    if op == 'findall':
        return ';'.join(show_item(x) for x in r.findall(subject))
    if op == 'sub':
        return esc(r.sub(arg, subject, number))
    if op == 'subfn':
        return esc(r.sub(lambda m: '<' + m.group(0) + '>', subject, number))
    if op == 'split':
        return '|'.join(esc(x or '') for x in r.split(subject))
    raise ValueError('unknown operation ' + op)


def main():
    warnings.simplefilter('ignore')  # nested-set warnings of the syntax cases
    for line in sys.stdin:
        op, flags, pattern, subject, arg, number = line.rstrip('\n').split('\t')
        decode = lambda h: bytes.fromhex(h).decode()
        try:
            result = run(op, flags, decode(pattern), decode(subject), decode(arg), int(number))
        except (re.error, IndexError):
            result = 'error'
        print(result)


main()
