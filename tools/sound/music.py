"""The four loops. Each opens its tune by climbing, and each is faster and darker than the last."""

from score import Score, Voice


def questions_1_5():
    """A stroll in C major: a marimba tune, a flute's answer, and the tune again with a celesta."""
    score = Score(tempo=100, beats=24 * 4)
    verse = "C Am F G C Em F Gsus "
    bridge = "F G Em Am Dm Em F G "
    tune = """C5:.5 D5 E5 G5:1 E5:.5 A5:1 | r:.5 E5 C5 E5:1 D5:.5 C5:1 |
              A4:.5 C5 D5 F5:1 C5:.5 A5:1 | G5:1.5 D5:.5 B4:1 r |
              C5:.5 D5 E5 G5:1 E5:.5 C6:1 | r:.5 B5 G5 E5:1 G5:.5 B4:1 |
              A4:.5 C5 F5 A5:1 G5:.5 F5 E5 | D5:2 r |"""
    answer = """r:1 A5:1.5 G5:.5 F5 C5 | D5:1.5 G5:.5 B5:2 | r:1 G5:1.5 E5:.5 D5 B4 | C5:1.5 E5:.5 A5:2 |
                F5:1 E5:.5 D5 A5:2 | G5:1 E5:.5 G5 B5:2 | C6:1.5 A5:.5 F5:1 A5 | G5:3 r:1 |"""
    score.add(Voice.MARIMBA, 0, -0.15).play(tune).play(tune, bar=16)
    score.add(Voice.FLUTE, -1, 0.15).play(answer, bar=8, velocity=68)
    score.add(Voice.CELESTA, -8, 0.4).follow(verse, "r:2.5 2:.5 3 2", "F4", bar=16, velocity=62)
    score.add(Voice.GUITAR, -4, 0.35).follow(verse + bridge + verse, "0:.5 2 3+4:1 r:.5 2 3+4:1", "E2", velocity=62)
    score.add(Voice.BASS, -3).follow(verse + bridge + verse, "0:1.5 0:.5 2:1 0", "E1")
    score.add(Voice.SLOW_STRINGS, -11, -0.3).hold(bridge + verse, "G3", bar=8)
    score.add(Voice.DRUMS, -16, 0.2).repeat("shaker:.5 shaker " * 4, range(24), 60).repeat("r rim r rim", range(8, 24), 48)
    return score


def questions_6_10():
    """On tiptoe in A minor: plucked strings under a clarinet, then a vibraphone."""
    score = Score(tempo=108, beats=24 * 4)
    verse = "Am Am F F Dm Dm Esus E "
    bridge = "Dm Am Dm Am F G Esus E "
    tune = """A4:.5 B4 C5 E5:1.5 r:1 | r:.5 D5 C5 B4 C5:1 A4 | A4:.5 C5 E5 F5:1.5 r:1 | r:.5 E5 C5 A4 C5:2 |
              D5:.5 E5 F5 A5:1.5 r:1 | r:.5 G5 F5 E5 F5:1 D5 | B4:1.5 A4:.5 E5:2 | G#4:2 r |"""
    answer = """F5:1.5 A5 E5:1 | C5:1.5 E5 B4:1 | D5:1.5 F5 A5:1 | E5:4 |
                A5:1.5 F5 C5:1 | B5:1.5 G5 D5:1 | E5:1.5 A5 B5:1 | G#5:4 |"""
    chords = verse + bridge + verse
    score.add(Voice.CLARINET, -1, -0.15).play(tune, velocity=68).play(tune, bar=16, velocity=76)
    score.add(Voice.VIBRAPHONE, -1, 0.2).play(answer, bar=8)
    score.add(Voice.PIZZICATO, -2, 0.3).follow(chords, "0:.5 2 3 2 4 2 3 2", "A2")
    score.add(Voice.BASS, -3).follow(chords, "0:1.5 0 2:1", "E1")
    score.add(Voice.MARIMBA, -8, -0.45).follow(verse, "r:.5 2 r 3 r 2:.25 2 1:.5 2", "A3", bar=16)
    score.add(Voice.SLOW_STRINGS, -8, -0.3).hold(chords, "G3")
    score.add(Voice.DRUMS, -13).repeat("kick:.5 shaker rim kick+shaker r shaker rim shaker", range(24), 58)
    return score


def questions_11_15_a():
    """A drive in D minor, in threes and twos: low strings and drums under a horn."""
    score = Score(tempo=120, beats=24 * 4)
    verse = "Dm Dm Bb Bb Gm Gm Asus A "
    bridge = "Gm Dm Eb Bb Gm Eb Asus A "
    tune = """D4:1.5 E4 F4:1 | A4:3 r:1 | Bb4:1.5 A4 F4:1 | D4:3 r:1 |
              G4:1.5 A4 Bb4:1 | D5:3 Bb4:1 | A4:1.5 D4 E4:1 | C#4:3 r:1 |"""
    answer = """G5:1.5 Bb5 D6:1 | A5:3 F5:1 | G5:1.5 Bb5 Eb6:1 | D6:4 |
                Bb5:1.5 A5 G5:1 | Bb5:1.5 G5 Eb5:1 | E5:1.5 A5 D6:1 | C#6:4 |"""
    chords = verse + bridge + verse
    score.add(Voice.HORN, -1, -0.2).play(tune, velocity=74).play(tune, bar=16, velocity=90)
    score.add(Voice.CELESTA, -2, 0.25).play(answer, bar=8)
    score.add(Voice.PIZZICATO, -2, 0.25).follow(chords, "0+3:.5 2 2 0+3 2 2 0+4 2", "G2", velocity=88)
    score.add(Voice.CELLO, -5, 0.1).follow(chords, "0:1.5 0 0:1", "C2")
    score.add(Voice.HARP, -7, -0.45).follow(bridge + verse, "0:.25 2 3 4 5 4 " * 2 + "0 2 3 2", "G3", bar=8)
    score.add(Voice.TREMOLO_STRINGS, -8, -0.3).hold(chords, "A3")
    score.add(Voice.TAIKO, -7).repeat("D3:1.5 D3 A3:.5 A3", range(24), 70)
    score.add(Voice.DRUMS, -17, 0.3).repeat("shaker:.25 " * 16, range(8, 24), 56)
    return score


def questions_11_15_b():
    """An uneven pulse in E minor, five beats to the bar: piano and timpani under high strings."""
    score = Score(tempo=132, beats=24 * 5, beats_per_bar=5)
    verse = "Em Em F Em Am C Bsus B "
    bridge = "C Am Em Em F Am Bsus B "
    tune = """E5:1.5 F#5 G5:2 | B5:4 r:1 | C6:1.5 A5 F5:2 | E5:4 r:1 |
              A5:1.5 B5 C6:2 | E6:3 G5:2 | F#5:3 E5:2 | D#5:4 r:1 |"""
    answer = """G3:1.5 C4 E4:2 | E4:1.5 C4 A3:2 | B3:1.5 E4 G4:2 | F#4:1.5 E4 B3:2 |
                A3:1.5 C4 F4:2 | A4:3 E4:2 | F#4:3 E4:2 | D#4:4 r:1 |"""
    chords = verse + bridge + verse
    score.add(Voice.VIBRAPHONE, -2, 0.2).play(tune).play(tune, bar=16)
    score.add(Voice.STRINGS, -3, -0.2).play(tune, bar=16, velocity=74)
    score.add(Voice.CELLO, -1, -0.15).play(answer, bar=8)
    score.add(Voice.PIANO, -2, 0.15).follow(chords, "0:.5 2 3 0 2 3 4 2 3 2", "A2", velocity=66)
    score.add(Voice.BASS, -4).follow(chords, "0:1.5 0 0:1 0", "E1", velocity=85)
    score.add(Voice.TIMPANI, -7).follow(chords, "0:3 r:1 0:.5 0", "E2", velocity=70)
    score.add(Voice.TREMOLO_STRINGS, -8, -0.35).hold(chords, "B3")
    score.add(Voice.DRUMS, -17, 0.35).repeat("tick:1.5 tock tick:1 tock", range(24), 54)
    return score


LOOPS = [questions_1_5, questions_6_10, questions_11_15_a, questions_11_15_b]
