# number_words_oracle.py: prints the number words of Debian's python3-num2words for the test
# numbers, one line per number: value, tab, cardinal, tab, ordinal ("!Kind" for an error).
import random
import sys

from num2words import num2words


def words(value, ordinal):
    try:
        return num2words(value, ordinal=ordinal)
    except (OverflowError, TypeError) as error:
        return "!" + type(error).__name__


def numbers():
    yield from range(0, 10001)
    for k in range(1, 310):
        yield 10**k
        yield 10**k - 1
        yield 10**k + 1
    yield from (-1, -21, -100, -1990, -(10**305), -(10**306), -(10**306 - 1))
    rng = random.Random(20261221)
    for _ in range(3000):
        yield int("".join(rng.choice("0123456789") for _ in range(rng.randint(1, 306))))
    for _ in range(300):  # sparse numbers exercise the "and" and comma rules of big names
        length = rng.randint(4, 306)
        digits = ["0"] * length
        for _ in range(rng.randint(1, 4)):
            digits[rng.randrange(length)] = rng.choice("123456789")
        digits[0] = rng.choice("123456789")
        yield int("".join(digits))


sys.set_int_max_str_digits(0)
for n in numbers():
    print(f"{n}\t{words(n, False)}\t{words(n, True)}")
