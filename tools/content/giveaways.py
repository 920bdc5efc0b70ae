#!/usr/bin/env python3
"""Lists the questions of a bank that may give an answer away, for a reader to judge.

A game asks one question a rung, in rising order, and a changed question is drawn at the same
rung, so a question must not name the answer of one at its own level or above. Nor may its own
words name its answer or leave one option standing. A literal search finds these and much that is
harmless ("Japan", "Earth"); this script lists the candidates, and a reader of the language judges
each one.

    tools/content/giveaways.py assets/Json/databaseEN.json            # every kind
    tools/content/giveaways.py assets/Json/databaseRU.json --kind itself

Kinds:
  others   a question's text holds the right answer of a question at its level or above, or its
           options hold that answer and the two questions share a word
  twice    two questions that share most of their words, so they may ask the same thing
  itself   a question's text shares a word with its right answer and with no wrong answer, or has
           a word that begins one of the right answer's ("a rat", "Ratatouille")

A word of an answer is met by a word of a text that begins with its stem, the word less a letter
or two, so that inflected forms ("шайба", "шайбу") meet. Words that stand in more than one
question in a hundred carry no sense of their own here and are left out, as are numbers below 100.
Words whose particles are written onto them (Korean) are matched as substrings.
"""

import argparse
import json
import re
import sys
import unicodedata
from collections import Counter
from pathlib import Path

WORD = re.compile(r"\w+", re.UNICODE)
COMMON_SHARE = 0.01  # a word in more questions than this is too common to give anything away
TWICE_SHARE = 0.6    # the share of words two questions must have in common to be listed as twins


def fold(text):
    """Lower case without accents, so that "Mặt Trời" meets "mat troi" and "Élysée" meets "elysee"."""
    text = unicodedata.normalize("NFD", text.casefold())
    text = "".join(c for c in text if unicodedata.category(c) != "Mn")
    return unicodedata.normalize("NFC", text)


def is_hangul(word):
    return any("\uac00" <= c <= "\ud7a3" for c in word)


def stem(word):
    if word.isdigit() or is_hangul(word) or len(word) < 5:
        return word
    return word[: -1 if len(word) < 8 else -2]


class Bank:
    def __init__(self, path):
        self.questions = json.loads(Path(path).read_text(encoding="utf-8"))["questions"]
        in_questions = Counter()
        for question in self.questions:
            in_questions.update({stem(w) for w in self.words(question["q"])})
        most = len(self.questions) * COMMON_SHARE
        self.common = {s for s, n in in_questions.items() if n > most}

    @staticmethod
    def words(text):
        return WORD.findall(fold(text))

    def terms(self, text):
        """The stems of a text that can carry its sense."""
        found = set()
        for word in self.words(text):
            if word.isdigit() and int(word) < 100:
                continue
            if not word.isdigit() and len(word) < (2 if is_hangul(word) else 3):
                continue
            s = stem(word)
            if s not in self.common:
                found.add(s)
        return found

    def holds(self, text, answer):
        """Whether every word of sense in the answer stands in the text."""
        return self.holds_terms(fold(text), set(self.words(text)), self.terms(answer))

    @staticmethod
    def holds_terms(folded, have, wanted):
        if not wanted:
            return False
        for term in wanted:
            if is_hangul(term):
                if term not in folded:
                    return False
            elif not any(h.startswith(term) for h in have):
                return False
        return True


def right(question):
    return question[f"a{question['c']}"]


def options(question):
    return [question[f"a{i}"] for i in range(1, 5)]


def show(question):
    answers = " | ".join(("*" if i + 1 == question["c"] else "") + a for i, a in enumerate(options(question)))
    return f"{question['id']} (L{question['d']}): {question['q']}  [{answers}]"


def others(bank):
    """A question whose text or options hold the answer of a question that can follow it."""
    def seen(text):
        return fold(text), set(bank.words(text))

    texts = [seen(q["q"]) for q in bank.questions]
    choices = [seen(" ".join(options(q))) for q in bank.questions]
    topics = [bank.terms(q["q"]) for q in bank.questions]
    answers = [bank.terms(right(q)) for q in bank.questions]
    # A question that names its own answer is listed under "itself"; none can give that answer away.
    named = [bank.holds_terms(*text, answer) for text, answer in zip(texts, answers)]
    for i, earlier in enumerate(bank.questions):
        for j, later in enumerate(bank.questions):
            if i == j or later["d"] < earlier["d"] or named[j]:
                continue
            if bank.holds_terms(*texts[i], answers[j]):
                yield f"others: {earlier['id']} holds the answer of {later['id']}", earlier, later
            elif topics[i] & topics[j] and bank.holds_terms(*choices[i], answers[j]):
                yield f"others: {earlier['id']} offers the answer of {later['id']}", earlier, later


def twice(bank):
    """Two questions that share most of their words with their right answers."""
    sets = [(q, bank.terms(q["q"]) | bank.terms(right(q))) for q in bank.questions]
    for i, (first, a) in enumerate(sets):
        for second, b in sets[i + 1 :]:
            if len(a) < 2 or len(b) < 2:
                continue
            if len(a & b) / min(len(a), len(b)) >= TWICE_SHARE:
                yield f"twice: {first['id']} and {second['id']}", first, second


def itself(bank):
    """A question whose words meet its right answer and no wrong one."""
    for question in bank.questions:
        asked = bank.terms(question["q"])

        def meets(answer):
            given = bank.terms(answer)
            return bank.holds(question["q"], answer) or bool(asked & given) or any(
                g.startswith(a) for a in asked for g in given if len(a) >= 3 and not a.isdigit())

        met = [meets(a) for a in options(question)]
        if met[question["c"] - 1] and sum(met) == 1:
            yield f"itself: {question['id']}", question, None


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("bank", help="a bank's file, such as assets/Json/databaseEN.json")
    parser.add_argument("--kind", choices=["all", "others", "twice", "itself"], default="all")
    args = parser.parse_args()
    bank = Bank(args.bank)
    kinds = {"others": others, "twice": twice, "itself": itself}
    count = 0
    for name, find in kinds.items():
        if args.kind not in ("all", name):
            continue
        for title, first, second in find(bank):
            count += 1
            print(title)
            print("  " + show(first))
            if second is not None:
                print("  " + show(second))
    print(f"{count} candidates", file=sys.stderr)


if __name__ == "__main__":
    main()
