# dateyear_oracle.py: the address verbaliser's year reading written in Python, over Debian's
# python3-num2words and Python's own true division, for the test numbers. One line per
# number: value, tab, reading ("None" for no result, "!Kind" for an error).
import random

from num2words import num2words


def dateyear(n):
    t = str(n)
    hundreds = n / 100 == int(n / 100)
    thousands = n / 1000 == int(n / 1000)
    if n >= 100 and hundreds and thousands:
        return (num2words(int(t[:-3])) + " thousand").replace(" and", "")
    if n >= 100 and hundreds:
        return (num2words(int(t[:-2])) + " hundred").replace(" and", "")
    if 2000 <= n <= 2009:
        return num2words(n).replace(" and", "")
    if len(t) == 4 and t[2] == "0":
        words = num2words(int(t[:2])) + " o " + num2words(int(t[3]))
    elif len(t) == 4:
        words = num2words(int(t[:2])) + " " + num2words(int(t[2:]))
    elif len(t) == 3 and t[1] == "0":
        words = num2words(int(t[0])) + " o " + num2words(int(t[2]))
    elif len(t) == 3:
        words = num2words(int(t[0])) + " " + num2words(int(t[1:]))
    elif len(t) <= 2:
        words = num2words(n)
    else:
        return None
    return words.replace(" and", "").replace("-", " ")


def reading(n):
    try:
        return str(dateyear(n))
    except OverflowError as error:
        return "!" + type(error).__name__


def numbers():
    yield from range(0, 12001)
    rng = random.Random(20261226)
    # Around 2^53 and above, the rounded quotient can be whole where the exact one is not.
    for base in (2**52, 2**53, 2**54, 10**17, 10**18, 10**19, 10**20, 10**25):
        for offset in range(-3, 4):
            for rest in (0, 1, 5, 50, 99, 100, 500, 999, 1000):
                yield base + offset * 1000 + rest
    for _ in range(2000):
        yield int("".join(rng.choice("0123456789") for _ in range(rng.randint(5, 40))))
    # The quotient by 100 overflows a double from about 1.8e310 on.
    for length in range(300, 320):
        yield 10 ** (length - 1)
        yield 10 ** (length - 1) + 1
        yield int("17976931348623157" + "0" * (length - 17))
        yield int("17976931348623159" + "0" * (length - 17))


for n in numbers():
    print(f"{n}\t{reading(n)}")
