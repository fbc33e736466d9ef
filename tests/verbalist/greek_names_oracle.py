# greek_names_oracle.py: for each hex-encoded character on stdin, the last word of its Unicode
# name in lower case ("GREEK SMALL LETTER FINAL SIGMA" gives "sigma"), with the usual spelling
# "lambda" for Unicode's "lamda"; an empty line for a character without a name.
import sys
import unicodedata

for line in sys.stdin:
    name = unicodedata.name(bytes.fromhex(line.strip()).decode('utf-8'), '')
    word = name.split()[-1].lower() if name else ''
    print('lambda' if word == 'lamda' else word)
