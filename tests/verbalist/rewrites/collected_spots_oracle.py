# tests/verbalist/rewrites/collected_spots_oracle.py: the collect-then-replace rewrites and the
# colon rewrite done with Python's re for each hex-encoded line on stdin; each answer is the
# five results joined by tabs, hex-encoded, one line each.
import re, sys
SP = {'%': 'percent', '&': 'and', '+': 'plus', '=': 'equals'}
def in_turn(t, spots, speak):
    for s in spots:
        t = t.replace(s, speak(s))
    return t
def special(s):
    if len(s) == 3: return s[0] + ' ' + SP[s[1]] + s[2]
    if len(s) == 2 and s[1] in SP: return s[0] + ' ' + SP[s[1]] + ' '
    if len(s) == 2: return SP[s[0]] + s[1]
    return SP[s[0]]
def bracket(s):
    if len(s) == 3: return s[0] + (', ' if s[2] == ' ' else s[2])
    if len(s) == 2 and s[1] in '()':
        return '\n' if s[0] == '\n' else ', ' if s[0] == ' ' else s[0] + ', '
    return ''
def longest_first(found):
    return sorted(found, key=len)[::-1]
for line in sys.stdin:
    t = bytes.fromhex(line.strip()).decode('utf-8')
    a = in_turn(t, longest_first(re.findall(r'\w?[%&+=][^\w]?', t)), special)
    b = in_turn(t, longest_first(re.findall(r'[\w\s]?[()][^\w]?', t)), bracket)
    c = in_turn(t, re.findall(r'(?<![-\d\s]) *[0-9]+ *[-~] *[0-9]+ *(?![-\d\s])', t),
                lambda d: re.sub(r' *[-~] *', ' to ', d))
    c = re.sub(r'(?<=\D) *[-~] *(?=\D)', ', ', c)
    d = in_turn(t, re.findall(r',[^\w\s]', t), lambda p: p[1:])
    e = re.sub(r'(?<=\D) *: *(?=\D)', ', ', t)
    print('\t'.join([a, b, c, d, e]).encode('utf-8').hex())
