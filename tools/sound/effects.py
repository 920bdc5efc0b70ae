"""The effects. They are written at one beat a second, so lengths read as seconds.

Those that sound together (the result with the last prize, the money taken or the coins) all rest
on a C major chord.
"""

from score import Score, Voice


def lasting(seconds, level=0, reverb=0.4):
    return Score(tempo=60, beats=seconds, level=level, reverb=reverb)


def click():
    score = lasting(0.14, level=-11, reverb=0)
    score.add(Voice.MARIMBA).play("G5:.08")
    score.add(Voice.DRUMS, -8).play("tick:.05", velocity=60)
    return score


def coin_burst():
    score = lasting(0.7, level=-4)
    score.add(Voice.GLOCKENSPIEL).play("G5:.04 E6 C6 G6 D6 A6 E6 C7:.3", velocity=70)
    return score


def coin_land():
    """Soft, because several follow each other within a fifth of a second."""
    score = lasting(0.25, level=-9, reverb=0.1)
    score.add(Voice.GLOCKENSPIEL).play("G6:.025 C7:.15", velocity=70)
    return score


def money_count():
    """Runs as long as the coins fly."""
    score = lasting(1.7, level=-2)
    run = "C5:.07 G5 E5 A5 G5 C6 A5 D6 C6 E6 D6 G6 E6 A6 G6 A6 G6+C7:.5"
    score.add(Voice.CELESTA, 0, -0.2).play(run, velocity=66, swell=24)
    score.add(Voice.DRUMS, -12, 0.3).play("shaker:.07 " * 16)
    return score


def game_start():
    """The climbing figure of the first loop, which starts when this ends."""
    score = lasting(2.4)
    score.add(Voice.MARIMBA, 0, -0.2).play("C5:.15 D5 E5 G5:.3 A5:.15 E5+C6:1", velocity=90)
    score.add(Voice.HARP, -4, 0.3).play("C3:.1 G3 C4 D4 E4 G4 A4 C5 D5 C4+G4+E5:1.2")
    score.add(Voice.STRINGS, -4).play("G3+D4+G4:.9 C3+G3+E4+C5:.9", swell=20)
    score.add(Voice.GLOCKENSPIEL, -9, 0.2).play("r:.9 C6+G6:1")
    return score


def choose_answer():
    score = lasting(0.45, level=-4, reverb=0.2)
    score.add(Voice.MARIMBA).play("A4:.07 D5+A5:.3")
    score.add(Voice.PIZZICATO, -6).play("r:.07 D4:.3")
    return score


def answer_accepted():
    """A roll that outlasts the longest suspense, 2.5 seconds; the verdict cuts it off."""
    score = lasting(3.4, level=-3)
    score.add(Voice.TIMPANI).play("G2:.075 " * 42, velocity=62, swell=24)
    score.add(Voice.TREMOLO_STRINGS, -1).play("G3+D4+G4+C5:3.2")
    return score


def right_answer():
    score = lasting(1.3)
    score.add(Voice.VIBRAPHONE, 0, -0.15).play("E5:.08 G5 A5 E5+G5+C6:.8", velocity=95)
    score.add(Voice.GLOCKENSPIEL, -6, 0.25).play("r:.24 C6:.12 E6:.6")
    score.add(Voice.PIZZICATO, -5).play("r:.24 C3+G3+E4:.5")
    return score


def wrong_answer():
    """A tumble down a few rungs."""
    score = lasting(1.5)
    score.add(Voice.MARIMBA, -1, 0.2).play("Ab4:.1 F4 D4 B3:.14 F#3+C4:.6", velocity=95)
    score.add(Voice.BASSOON, 0, -0.15).play("Ab3:.2 F3:.24 C3+F#3:.55", velocity=90)
    score.add(Voice.TIMPANI, -5).play("r:.44 F#2:.6")
    return score


def time_up():
    """An alarm clock that runs down."""
    score = lasting(1.8)
    score.add(Voice.XYLOPHONE, 0, 0.15).play("B5:.05 F5 " * 3 + "r:.12 " + "B5:.05 F5 " * 3)
    score.add(Voice.VIBRAPHONE, -1, -0.15).play("r:.82 F4+B4:.2 D4+Ab4:.6", velocity=95)
    score.add(Voice.TIMPANI, -6).play("r:1.02 F2:.6")
    return score


def win():
    """Greets every result, a lost game's too, so it is warm rather than triumphant."""
    score = lasting(2.2, level=-2)
    score.add(Voice.HARP, 0, -0.2).play("C3:.09 G3 E4 G4 D5 E5 C4+G4+G5:1.4")
    score.add(Voice.VIBRAPHONE, -3, 0.2).play("r:.54 E4+G4+C5:1.4", velocity=70)
    score.add(Voice.SLOW_STRINGS, -7).play("C3+G3+E4:1.5")
    return score


def final_win():
    score = lasting(5.5, level=1, reverb=0.55)
    fanfare = "C5:.15 D5 E5 G5:.45 E5:.15 G5 C6:.9 A5:.3 F5:.15 A5 B5:.3 G5:.15 B5 C6:1.4"
    score.add(Voice.TRUMPET, -1, 0.15).play(fanfare, velocity=92)
    score.add(Voice.HORN, -2, -0.25).play("C4+E4+G4:1.2 E4+G4+C5:.9 F4+A4+C5:.6 D4+G4+B4 E4+G4+C5:1.4", velocity=95)
    score.add(Voice.STRINGS, -4).play("C2+C3+G3:2.1 F2+F3+C4:.6 G2+G3+D4 C2+C3+G3+E5:1.4", velocity=95)
    score.add(Voice.TIMPANI, -5).play("C3:.9 G2:.15 G2 C3:.9 F2:.6 " + "G2:.075 " * 8 + "C3:1.4", velocity=90)
    score.add(Voice.GLOCKENSPIEL, -10, 0.35).play("r:3.3 C6:.08 E6 G6 C7:1")
    score.add(Voice.DRUMS, -11).play("r:1.2 cymbal:2.1 cymbal")
    score.add(Voice.APPLAUSE, -11).play("r:1.2 C4:3.6")
    return score


def won_safe():
    """A purse snapping shut."""
    score = lasting(1.1, level=-2)
    score.add(Voice.DRUMS, -7).play("tock:.08 tick", velocity=70)
    score.add(Voice.CELESTA).play("r:.16 G5+C6:.1 E6 C6+G6:.6")
    return score


def help_fifty():
    """Two answers flicked away."""
    score = lasting(0.8, level=-1)
    score.add(Voice.MARIMBA, 0, -0.4).play("A5:.035 E5 C5:.2")
    score.add(Voice.MARIMBA, 0, 0.4).play("r:.18 G5:.035 D5 G4:.3")
    score.add(Voice.PIZZICATO, -3).play("A3:.18 G3:.3")
    return score


def help_call():
    """A ring, a friend's chatter, and a chime at 2 seconds, when the answer appears."""
    score = lasting(3, level=-2)
    score.add(Voice.ELECTRIC_PIANO, -1).play("E5:.045 A5 " * 3 + "r:.13 " + "E5:.045 A5 " * 3)
    chatter = "r:.85 E4:.09 G4 r:.04 G4:.09 D4:.14 r:.08 E4:.08 A4 G4:.12 r:.04 B4:.16"
    score.add(Voice.CLARINET, -3, 0.2).play(chatter)
    score.add(Voice.VIBRAPHONE).play("r:2 E5+G5+C6:.8")
    return score


def help_chart():
    """Climbs with the bars, and chimes at 3 seconds, when the highest stops."""
    score = lasting(4, level=-2)
    votes = "C4:.125 E4 D4 G4 E4 A4 G4 C5 E4 G4 A4 C5 G4 D5 C5 E5 A4 C5 D5 E5 D5 G5 A5 B5"
    score.add(Voice.MARIMBA, -1, -0.25).play(votes, velocity=68, swell=24)
    score.add(Voice.PIZZICATO, -5, 0.3).play("C3:.5 G3 A2 E3 F3 G3 C3+G3")
    score.add(Voice.VIBRAPHONE).play("r:3 E5+G5+C6:.8")
    return score


def help_change():
    """A card turned over: down and up again."""
    score = lasting(1, level=-1)
    score.add(Voice.HARP).play("A5:.035 G5 E5 D5 A4 G4 A4 D5 E5 G5 A5 D6:.5")
    score.add(Voice.DRUMS, -13, 0.3).play("shaker:.05 shaker shaker shaker")
    return score


EFFECTS = [click, coin_burst, coin_land, money_count, game_start, choose_answer, answer_accepted,
           right_answer, wrong_answer, time_up, win, final_win, won_safe,
           help_fifty, help_call, help_chart, help_change]
