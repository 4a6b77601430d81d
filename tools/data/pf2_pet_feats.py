#!/usr/bin/env python3
"""Writes the Pathfinder 2 pet and familiar abilities, service/data/pathfinder2/pet_feats.json.

Run from anywhere: python3 tools/data/pf2_pet_feats.py
With --check it only lists the rows that fall short and writes nothing.

A row is (slug, origin, master, title, description): `master` marks an ability that works through the
familiar's master rather than the familiar itself, which the title and text then say, since the two kinds
share the familiar's daily picks.
"""
import json
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
OUTPUT = HERE.parent.parent / "service" / "data" / "pathfinder2" / "pet_feats.json"
LANGUAGES = ("en", "ru", "es")
ORIGINS = ("pet", "familiar")
MASTER_TITLE = (" (master)", " (хозяин)", " (amo)")
MASTER_LEAD = ("**Master ability.** ", "**Способность хозяина.** ", "**Habilidad del amo.** ")
LATIN_DICE = re.compile(r"\d+d\d+")

ROWS = [
    ("amphibious", "familiar", False, ("Amphibious", "Амфибия", "Anfibio"),
     ("Your familiar breathes water as well as air and gains a **swim Speed of 25 feet**.",
      "Фамильяр дышит и водой, и воздухом и получает **Скорость плавания 25 футов**.",
      "Tu familiar respira agua además de aire y obtiene una **Velocidad de nado de 25 pies**.")),
    ("burrower", "familiar", False, ("Burrower", "Землекоп", "Excavador"),
     ("Your familiar gains a **burrow Speed of 5 feet**, enough to dig a tunnel it can squeeze through.",
      "Фамильяр получает **Скорость рытья 5 футов** — достаточно, чтобы прокопать лаз под себя.",
      "Tu familiar obtiene una **Velocidad de excavar de 5 pies**, suficiente para abrir un túnel a su medida.")),
    ("climber", "familiar", False, ("Climber", "Скалолаз", "Trepador"),
     ("Your familiar gains a **climb Speed of 25 feet**.",
      "Фамильяр получает **Скорость лазания 25 футов**.",
      "Tu familiar obtiene una **Velocidad de trepar de 25 pies**.")),
    ("damage-avoidance", "familiar", False, ("Damage Avoidance", "Уклонение от урона", "Evitar daño"),
     ("Choose Fortitude, Reflex or Will. When your familiar rolls a success on that save, it gets a critical "
      "success instead.",
      "Выберите Стойкость, Реакцию или Волю. Успех фамильяра в этом спасброске становится критическим успехом.",
      "Elige Fortaleza, Reflejos o Voluntad. Cuando tu familiar obtiene un éxito en esa salvación, logra un "
      "éxito crítico.")),
    ("darkvision", "familiar", False, ("Darkvision", "Тёмное зрение", "Visión en la oscuridad"),
     ("Your familiar sees in darkness as well as in bright light, in black and white.",
      "Фамильяр видит в темноте так же, как при ярком свете, в чёрно-белых тонах.",
      "Tu familiar ve en la oscuridad igual que con luz brillante, en blanco y negro.")),
    ("fast-movement", "familiar", False, ("Fast Movement", "Быстрое движение", "Movimiento rápido"),
     ("One of your familiar's Speeds rises from 25 feet to **40 feet**.",
      "Одна из Скоростей фамильяра повышается с 25 до **40 футов**.",
      "Una de las Velocidades de tu familiar pasa de 25 a **40 pies**.")),
    ("flier", "familiar", False, ("Flier", "Летун", "Volador"),
     ("Your familiar gains a **fly Speed of 25 feet**.",
      "Фамильяр получает **Скорость полёта 25 футов**.",
      "Tu familiar obtiene una **Velocidad de vuelo de 25 pies**.")),
    ("independent", "familiar", False, ("Independent", "Самостоятельный", "Independiente"),
     ("In an encounter, if you don't Command your familiar, it still takes **1 action** each round on its own.",
      "В столкновении, если вы не Командуете фамильяром, он всё равно совершает **1 действие** за раунд сам.",
      "En un encuentro, si no das una Orden a tu familiar, aun así realiza **1 acción** por asalto por su "
      "cuenta.")),
    ("kinspeech", "familiar", False, ("Kinspeech", "Речь сородичей", "Habla con los suyos"),
     ("Your familiar can understand and speak with animals of its own kind.",
      "Фамильяр понимает животных своего вида и может с ними говорить.",
      "Tu familiar entiende a los animales de su especie y puede hablar con ellos.")),
    ("manual-dexterity", "familiar", False, ("Manual Dexterity", "Ловкие лапы", "Destreza manual"),
     ("Your familiar can use up to two of its limbs as hands for manipulate actions, such as opening a door or "
      "carrying a potion.",
      "Фамильяр может использовать до двух конечностей как руки для действий манипуляции — открыть дверь, "
      "принести зелье.",
      "Tu familiar puede usar hasta dos de sus extremidades como manos para acciones de manipular, como abrir "
      "una puerta o llevar una poción.")),
    ("resistance", "familiar", False, ("Resistance", "Сопротивление", "Resistencia"),
     ("Choose two of acid, cold, electricity, fire, poison and sonic: your familiar gains **resistance equal to "
      "half your level** against each.",
      "Выберите два вида урона из кислоты, холода, электричества, огня, яда и звука: фамильяр получает к "
      "каждому **сопротивление, равное половине вашего уровня**.",
      "Elige dos entre ácido, frío, electricidad, fuego, veneno y sónico: tu familiar obtiene contra cada uno "
      "**resistencia igual a la mitad de tu nivel**.")),
    ("scent", "familiar", False, ("Scent", "Нюх", "Olfato"),
     ("Your familiar gains **imprecise scent** out to 30 feet.",
      "Фамильяр получает **неточный нюх** на 30 футов.",
      "Tu familiar obtiene **olfato impreciso** hasta 30 pies.")),
    ("skilled", "familiar", False, ("Skilled", "Умелый", "Hábil"),
     ("Choose one skill other than Acrobatics or Stealth. Your familiar's modifier for it equals your level "
      "plus your spellcasting attribute modifier. You can pick this ability more than once, for a new skill.",
      "Выберите навык, кроме Акробатики и Скрытности. Модификатор фамильяра в нём равен вашему уровню плюс "
      "модификатор вашей заклинательной характеристики. Способность можно взять несколько раз для разных "
      "навыков.",
      "Elige una habilidad que no sea Acrobacias ni Sigilo. El modificador de tu familiar en ella es tu nivel "
      "más tu modificador de atributo de lanzamiento. Puedes elegirla varias veces, cada una para otra "
      "habilidad.")),
    ("speech", "familiar", False, ("Speech", "Речь", "Habla"),
     ("Your familiar understands and speaks one language you know.",
      "Фамильяр понимает один из известных вам языков и говорит на нём.",
      "Tu familiar entiende y habla un idioma que tú conozcas.")),
    ("swimmer", "familiar", False, ("Swimmer", "Пловец", "Nadador"),
     ("Your familiar gains a **swim Speed of 25 feet** (it still needs air unless it is also amphibious).",
      "Фамильяр получает **Скорость плавания 25 футов** (ему по-прежнему нужен воздух, если он не амфибия).",
      "Tu familiar obtiene una **Velocidad de nado de 25 pies** (sigue necesitando aire salvo que sea anfibio).")),
    ("tough", "familiar", False, ("Tough", "Крепкий", "Resistente"),
     ("Your familiar's maximum Hit Points increase by **2 per level** you have.",
      "Максимум очков здоровья фамильяра увеличивается на **2 за каждый ваш уровень**.",
      "Los Puntos de Golpe máximos de tu familiar aumentan en **2 por cada nivel** que tengas.")),
    ("touch-telepathy", "familiar", False, ("Touch Telepathy", "Телепатия касанием", "Telepatía por contacto"),
     ("While touching you, your familiar can share thoughts with you silently in both directions.",
      "Касаясь вас, фамильяр может безмолвно обмениваться с вами мыслями в обе стороны.",
      "Mientras te toca, tu familiar puede intercambiar pensamientos contigo en silencio.")),
    ("cantrip-connection", "familiar", True, ("Cantrip Connection", "Связь заговоров", "Conexión de trucos"),
     ("You can prepare one more cantrip each day, or add one more cantrip to your repertoire if you cast "
      "spontaneously.",
      "Вы можете готовить на один заговор в день больше или добавить ещё один заговор в репертуар, если "
      "творите спонтанно.",
      "Puedes preparar un truco más cada día, o añadir un truco más a tu repertorio si lanzas de forma "
      "espontánea.")),
    ("extra-reagents", "familiar", True, ("Extra Reagents", "Запасные реагенты", "Reactivos adicionales"),
     ("Your familiar grows a spare batch of infused reagents: you gain **one extra batch** each day for your "
      "alchemy.",
      "Фамильяр выращивает запасную партию настоянных реагентов: каждый день вы получаете **одну "
      "дополнительную партию** для алхимии.",
      "Tu familiar cultiva una tanda extra de reactivos infundidos: obtienes **una tanda adicional** al día para "
      "tu alquimia.")),
    ("familiar-focus", "familiar", True, ("Familiar Focus", "Фокус фамильяра", "Foco del familiar"),
     ("**Once per day**, your familiar can spend **2 actions** (concentrate) to restore **1 Focus Point** to "
      "you, up to your maximum. You must have a focus pool.",
      "**Раз в день** фамильяр может потратить **2 действия** (концентрация), чтобы восстановить вам **1 очко "
      "фокуса**, не выше максимума. У вас должен быть запас фокуса.",
      "**Una vez al día**, tu familiar puede gastar **2 acciones** (concentrar) para devolverte **1 Punto de "
      "Foco**, sin superar tu máximo. Debes tener una reserva de foco.")),
    ("lifelink", "familiar", True, ("Lifelink", "Связь жизни", "Vínculo vital"),
     ("**Reaction** (concentrate). Trigger: damage would reduce your familiar to 0 Hit Points. You take all of "
      "that damage instead, and your familiar takes none.",
      "**Реакция** (концентрация). Триггер: урон должен опустить очки здоровья фамильяра до 0. Весь этот урон "
      "получаете вы, а фамильяр — никакого.",
      "**Reacción** (concentrar). Desencadenante: un daño va a dejar a tu familiar a 0 Puntos de Golpe. Sufres "
      "tú todo ese daño y tu familiar ninguno.")),
    ("share-senses", "familiar", True, ("Share Senses", "Общие чувства", "Compartir sentidos"),
     ("**1 action** (concentrate), **once every 10 minutes**: for up to 1 minute you perceive through your "
      "familiar's senses instead of your own, as long as it is within 1 mile.",
      "**1 действие** (концентрация), **раз в 10 минут**: до 1 минуты вы воспринимаете мир чувствами фамильяра "
      "вместо своих, если он в пределах 1 мили.",
      "**1 acción** (concentrar), **una vez cada 10 minutos**: durante hasta 1 minuto percibes con los sentidos "
      "de tu familiar en lugar de los tuyos, siempre que esté a 1 milla o menos.")),
    ("spell-battery", "familiar", True, ("Spell Battery", "Батарея заклинаний", "Batería de conjuros"),
     ("You gain **one extra spell slot** of a rank at least 3 lower than the highest rank you can cast. You "
      "must be able to cast 4th-rank spells.",
      "Вы получаете **одну дополнительную ячейку** ранга, как минимум на 3 ниже высшего доступного вам. Вы "
      "должны уметь творить заклинания 4-го ранга.",
      "Obtienes **un espacio de conjuro adicional** de un rango al menos 3 por debajo del más alto que puedes "
      "lanzar. Debes poder lanzar conjuros de rango 4.")),
    ("spell-delivery", "familiar", True, ("Spell Delivery", "Доставка заклинания", "Entrega de conjuros"),
     ("When your familiar shares your space, you can cast a touch spell into it and Command it to deliver the "
      "spell: it spends its 2 actions moving to a target and touching it. If it fails to arrive, the spell is "
      "lost.",
      "Когда фамильяр в вашей клетке, вы можете вложить в него заклинание касания и Скомандовать доставить "
      "его: он тратит 2 действия, чтобы добраться до цели и коснуться её. Если он не доберётся, заклинание "
      "пропадает.",
      "Cuando tu familiar comparte tu espacio, puedes lanzar en él un conjuro de toque y Ordenarle que lo "
      "entregue: gasta sus 2 acciones en llegar a un objetivo y tocarlo. Si no llega, el conjuro se pierde.")),
    ("trained-tricks", "pet", False, ("Trained Tricks", "Дрессировка", "Trucos aprendidos"),
     ("Your pet knows a handful of simple tricks—sit, stay, come, fetch. You gain a **+2 circumstance bonus** "
      "to Command it.",
      "Питомец знает несколько простых команд: сидеть, ждать, ко мне, апорт. Вы получаете **бонус "
      "обстоятельства +2**, чтобы Командовать им.",
      "Tu mascota conoce unos cuantos trucos sencillos: sentado, quieto, ven, trae. Obtienes un **bonificador "
      "de circunstancia +2** para darle Órdenes.")),
    ("watchful-pet", "pet", False, ("Watchful", "Сторож", "Vigilante"),
     ("Your pet keeps watch while you rest and wakes you when something approaches, so you can roll Perception "
      "for initiative instead of being caught asleep.",
      "Питомец сторожит ваш отдых и будит вас, когда кто-то приближается, поэтому вы бросаете инициативу "
      "Восприятием, а не застигнуты во сне.",
      "Tu mascota vigila mientras descansas y te despierta cuando algo se acerca, así que tiras Percepción para "
      "la iniciativa en lugar de ser sorprendido dormido.")),
    ("comforting-pet", "pet", False, ("Comforting Presence", "Утешение", "Presencia reconfortante"),
     ("While your pet is next to you, you gain a **+1 circumstance bonus** to saves against fear.",
      "Пока питомец рядом с вами, вы получаете **бонус обстоятельства +1** к спасброскам против страха.",
      "Mientras tu mascota está a tu lado, obtienes un **bonificador de circunstancia +1** a las salvaciones "
      "contra el miedo.")),
    ("hardy-pet", "pet", False, ("Hardy", "Выносливый", "Robusto"),
     ("Your pet's maximum Hit Points increase by **2 per level** you have, so a stray blow is less likely to "
      "kill it.",
      "Максимум очков здоровья питомца увеличивается на **2 за каждый ваш уровень**, и случайный удар "
      "вряд ли его убьёт.",
      "Los Puntos de Golpe máximos de tu mascota aumentan en **2 por cada nivel** que tengas, así que un golpe "
      "perdido difícilmente la matará.")),
]


def row_problems(row):
    slug, origin, master, title, description = row
    what = f"pet feat {slug}"
    problems = []
    if not re.fullmatch(r"[a-z0-9]+(-[a-z0-9]+)*", slug):
        problems.append(f"{what}: the slug is not lower-case words joined by hyphens")
    if origin not in ORIGINS:
        problems.append(f"{what}: origin {origin} is neither pet nor familiar")
    if master and origin != "familiar":
        problems.append(f"{what}: only a familiar has master abilities")
    for part, texts in (("title", title), ("description", description)):
        problems += [f"{what} {part}: no {language} text" for language, text in zip(LANGUAGES, texts)
                     if not isinstance(text, str) or not text.strip()]
    if LATIN_DICE.search(description[1]):
        problems.append(f"{what}: the Russian text writes dice with a Latin d")
    return problems


def record(row):
    slug, origin, master, title, description = row
    if master:
        title = tuple(text + suffix for text, suffix in zip(title, MASTER_TITLE))
        description = tuple(lead + text for lead, text in zip(MASTER_LEAD, description))
    return {"slug": slug, "title": dict(zip(LANGUAGES, title)), "description": dict(zip(LANGUAGES, description)),
            "origin": origin}


def all_problems(rows):
    slugs = [row[0] for row in rows]
    problems = [f"pet feat {slug}: listed twice" for slug in sorted({s for s in slugs if slugs.count(s) > 1})]
    return problems + [p for row in rows for p in row_problems(row)]


def main():
    only_check = "--check" in sys.argv[1:]
    problems = all_problems(ROWS)
    if problems:
        print("\n".join(problems), file=sys.stderr)
        sys.exit(f"pf2_pet_feats: {len(problems)} problems in the rows")
    if only_check:
        print(f"pf2_pet_feats: {len(ROWS)} rows pass")
        return
    OUTPUT.parent.mkdir(parents=True, exist_ok=True)
    OUTPUT.write_text(json.dumps({"feats": [record(row) for row in ROWS]}, ensure_ascii=False, indent=1) + "\n",
                      encoding="utf-8")


if __name__ == "__main__":
    main()
