"""Rules text of the D&D spells of levels 0 to 2, in English, Russian and Spanish, by slug."""

# Damage spells of these levels whose damage does not grow with a higher slot.
FIXED = {"hunters_mark"}

TEXTS = {
    "acid_splash": (
        "A bubble of acid bursts at a point you choose within range, filling a 5-foot-radius sphere. "
        "Each creature in the sphere makes a Dexterity saving throw; on a failure it takes 1d6 acid damage, "
        "on a success nothing.\n\n"
        "**Cantrip growth.** The damage rises to 2d6 at character level 5, 3d6 at level 11 and 4d6 at level 17.",
        "В выбранной точке в пределах дистанции лопается пузырь кислоты, заполняя сферу радиусом 5 футов. "
        "Каждое существо в сфере совершает спасбросок Ловкости; при провале оно получает 1к6 урона кислотой, "
        "при успехе — ничего.\n\n"
        "**Рост заговора.** Урон становится 2к6 на 5-м уровне персонажа, 3к6 на 11-м и 4к6 на 17-м.",
        "Una burbuja de ácido estalla en un punto que elijas dentro del alcance y llena una esfera de 5 pies de radio. "
        "Cada criatura de la esfera hace una tirada de salvación de Destreza; si falla, recibe 1d6 de daño de ácido; "
        "si la supera, nada.\n\n"
        "**Mejora del truco.** El daño sube a 2d6 a nivel de personaje 5, a 3d6 a nivel 11 y a 4d6 a nivel 17."),
    "chill_touch": (
        "Make a ranged spell attack against a creature within range. On a hit it takes 1d8 necrotic damage "
        "and cannot regain hit points until the start of your next turn. An undead target you hit also has "
        "disadvantage on attack rolls against you until the end of your next turn.\n\n"
        "**Cantrip growth.** The damage rises to 2d8 at character level 5, 3d8 at level 11 and 4d8 at level 17.",
        "Совершите дальнобойную атаку заклинанием по существу в пределах дистанции. При попадании оно получает "
        "1к8 урона некротической энергией и не может восстанавливать хиты до начала вашего следующего хода. "
        "Поражённая нежить к тому же совершает броски атаки по вам с помехой до конца вашего следующего хода.\n\n"
        "**Рост заговора.** Урон становится 2к8 на 5-м уровне персонажа, 3к8 на 11-м и 4к8 на 17-м.",
        "Haz un ataque de conjuro a distancia contra una criatura dentro del alcance. Si impactas, recibe 1d8 de "
        "daño necrótico y no puede recuperar puntos de golpe hasta el inicio de tu siguiente turno. Si el objetivo "
        "es un muerto viviente, además tiene desventaja en las tiradas de ataque contra ti hasta el final de tu "
        "siguiente turno.\n\n"
        "**Mejora del truco.** El daño sube a 2d8 a nivel de personaje 5, a 3d8 a nivel 11 y a 4d8 a nivel 17."),
    "dancing_lights": (
        "You create up to four torch-sized lights within range, or merge them into one faintly humanoid glowing "
        "shape of Medium size. Each light sheds dim light in a 10-foot radius.\n\n"
        "As a bonus action you can move the lights up to 60 feet to new places within range. Every light must stay "
        "within 20 feet of another light from this spell, and a light that leaves the spell's range goes out.",
        "Вы создаёте в пределах дистанции до четырёх огоньков размером с факел или сливаете их в одну светящуюся "
        "фигуру Среднего размера, смутно похожую на человека. Каждый огонёк даёт тусклый свет радиусом 10 футов.\n\n"
        "Бонусным действием вы перемещаете огоньки на расстояние до 60 футов в пределах дистанции. Каждый огонёк "
        "должен находиться не дальше 20 футов от другого огонька этого заклинания; огонёк, вышедший за дистанцию, гаснет.",
        "Creas hasta cuatro luces del tamaño de una antorcha dentro del alcance, o las fundes en una figura luminosa "
        "vagamente humana de tamaño Mediano. Cada luz emite luz tenue en un radio de 10 pies.\n\n"
        "Con una acción adicional puedes mover las luces hasta 60 pies a otros puntos dentro del alcance. Cada luz debe "
        "estar a 20 pies o menos de otra luz de este conjuro, y la que sale del alcance se apaga."),
    "druidcraft": (
        "You produce one of these effects within range:\n\n"
        "- **Weather sensor.** You learn what the weather will be at your location over the next 24 hours.\n"
        "- **Bloom.** A flower opens, a seed pod splits or a leaf bud unfurls.\n"
        "- **Sensory effect.** A harmless effect fills a 5-foot cube: falling leaves, a breeze, an animal's call, "
        "a faint smell.\n"
        "- **Fire play.** You light or put out a candle, a torch or a campfire.",
        "Вы создаёте в пределах дистанции один из эффектов:\n\n"
        "- **Предсказание погоды.** Вы узнаёте, какой будет погода в вашем месте в ближайшие 24 часа.\n"
        "- **Цветение.** Распускается цветок, лопается семенная коробочка или раскрывается почка.\n"
        "- **Ощущение.** Безвредный эффект заполняет куб с ребром 5 футов: падающие листья, ветерок, крик зверя, "
        "слабый запах.\n"
        "- **Игра огня.** Вы зажигаете или гасите свечу, факел или костёр.",
        "Produces uno de estos efectos dentro del alcance:\n\n"
        "- **Pronóstico.** Sabes qué tiempo hará en tu posición durante las próximas 24 horas.\n"
        "- **Floración.** Se abre una flor, revienta una vaina de semillas o brota una yema.\n"
        "- **Efecto sensorial.** Un efecto inofensivo llena un cubo de 5 pies: hojas que caen, una brisa, la llamada "
        "de un animal, un olor leve.\n"
        "- **Juego de fuego.** Enciendes o apagas una vela, una antorcha o una hoguera."),
    "eldritch_blast": (
        "You hurl a beam of energy: make a ranged spell attack against a creature within range. On a hit the "
        "target takes 1d10 force damage.\n\n"
        "**Cantrip growth.** You fire two beams at character level 5, three at level 11 and four at level 17. "
        "You can aim them at one target or several, with a separate attack roll for each beam.",
        "Вы выпускаете луч энергии: совершите дальнобойную атаку заклинанием по существу в пределах дистанции. "
        "При попадании цель получает 1к10 урона силовым полем.\n\n"
        "**Рост заговора.** На 5-м уровне персонажа вы выпускаете два луча, на 11-м — три, на 17-м — четыре. "
        "Их можно направить в одну цель или в разные; для каждого луча совершается отдельный бросок атаки.",
        "Lanzas un haz de energía: haz un ataque de conjuro a distancia contra una criatura dentro del alcance. "
        "Si impactas, recibe 1d10 de daño de fuerza.\n\n"
        "**Mejora del truco.** Lanzas dos haces a nivel de personaje 5, tres a nivel 11 y cuatro a nivel 17. "
        "Puedes dirigirlos a un mismo objetivo o a varios, con una tirada de ataque distinta por haz."),
    "fire_bolt": (
        "Make a ranged spell attack against a creature or object within range. On a hit the target takes 1d10 "
        "fire damage. A flammable object that is not worn or carried catches fire.\n\n"
        "**Cantrip growth.** The damage rises to 2d10 at character level 5, 3d10 at level 11 and 4d10 at level 17.",
        "Совершите дальнобойную атаку заклинанием по существу или предмету в пределах дистанции. При попадании цель "
        "получает 1к10 урона огнём. Горючий предмет, который никто не носит и не несёт, загорается.\n\n"
        "**Рост заговора.** Урон становится 2к10 на 5-м уровне персонажа, 3к10 на 11-м и 4к10 на 17-м.",
        "Haz un ataque de conjuro a distancia contra una criatura u objeto dentro del alcance. Si impactas, recibe "
        "1d10 de daño de fuego. Un objeto inflamable que nadie lleve puesto ni cargue se prende.\n\n"
        "**Mejora del truco.** El daño sube a 2d10 a nivel de personaje 5, a 3d10 a nivel 11 y a 4d10 a nivel 17."),
    "guidance": (
        "You touch a willing creature and choose a skill. Until the spell ends, the creature adds 1d4 to every "
        "ability check it makes with that skill.",
        "Вы касаетесь согласного существа и выбираете навык. Пока заклинание действует, существо добавляет 1к4 "
        "к каждой проверке характеристики с этим навыком.",
        "Tocas a una criatura voluntaria y eliges una habilidad. Hasta que el conjuro termine, la criatura suma 1d4 "
        "a cada prueba de característica que haga con esa habilidad."),
    "light": (
        "You touch a Large or smaller object that no one else is wearing or carrying. Until the spell ends it "
        "sheds bright light in a 20-foot radius and dim light for another 20 feet, in a colour you choose. "
        "Covering the object with something opaque blocks the light. The spell ends if you cast it again.",
        "Вы касаетесь предмета Большого размера или меньше, который никто другой не носит и не несёт. Пока "
        "заклинание действует, он испускает яркий свет радиусом 20 футов и тусклый свет ещё на 20 футов, "
        "выбранного вами цвета. Непрозрачное покрытие загораживает свет. Заклинание оканчивается, если вы "
        "накладываете его снова.",
        "Tocas un objeto Grande o más pequeño que nadie más lleve puesto ni cargue. Hasta que el conjuro termine, "
        "emite luz brillante en un radio de 20 pies y luz tenue 20 pies más allá, del color que elijas. Cubrirlo "
        "con algo opaco tapa la luz. El conjuro termina si vuelves a lanzarlo."),
    "mage_hand": (
        "A spectral floating hand appears at a point within range and lasts for the duration. It vanishes if it "
        "is ever more than 30 feet from you or if you cast the spell again.\n\n"
        "When you cast the spell, and as a Magic action later, you can move the hand up to 30 feet and use it to "
        "handle an object, open an unlocked door or container, stow or fetch an item from an open container, or "
        "pour out a vial. It cannot attack, activate magic items or carry more than 10 pounds.",
        "В точке в пределах дистанции появляется парящая призрачная рука; она существует, пока действует "
        "заклинание, и исчезает, если оказывается дальше 30 футов от вас или если вы накладываете заклинание снова.\n\n"
        "При накладывании, а затем действием «Магия» вы перемещаете руку на расстояние до 30 футов и можете ею "
        "взять предмет, открыть незапертую дверь или ёмкость, положить или достать вещь из открытой ёмкости или "
        "вылить флакон. Рука не может атаковать, активировать магические предметы и нести больше 10 фунтов.",
        "Una mano espectral flotante aparece en un punto dentro del alcance y dura lo que el conjuro. Desaparece si "
        "se aleja más de 30 pies de ti o si vuelves a lanzar el conjuro.\n\n"
        "Al lanzarlo, y después con una acción de Magia, puedes moverla hasta 30 pies y usarla para manipular un "
        "objeto, abrir una puerta o recipiente sin cerrojo, guardar o sacar un objeto de un recipiente abierto o "
        "vaciar un vial. No puede atacar, activar objetos mágicos ni cargar más de 10 libras."),
    "mending": (
        "You repair one break or tear in an object you touch, such as a snapped chain link, a broken key, a torn "
        "cloak or a leaking wineskin, as long as the damage is no larger than 1 foot in any dimension. No trace "
        "of the damage remains. A magic item can be physically repaired this way, but its magic is not restored.",
        "Вы устраняете одну поломку или разрыв в предмете, которого касаетесь: порванное звено цепи, сломанный "
        "ключ, разорванный плащ, протекающий бурдюк, — если повреждение не больше 1 фута ни в одном измерении. "
        "Следов не остаётся. Магический предмет так можно починить физически, но его магия не возвращается.",
        "Reparas una rotura o desgarro de un objeto que tocas, como un eslabón partido, una llave rota, una capa "
        "rasgada o un odre que gotea, siempre que el daño no mida más de 1 pie en ninguna dimensión. No queda "
        "rastro. Así puedes reparar físicamente un objeto mágico, pero no le devuelves la magia."),
    "message": (
        "You point at a creature within range and whisper a message. Only the target hears it, and it can whisper "
        "a reply that only you hear. You can send the message through solid objects if you know the target and "
        "know it is beyond the barrier. Magical silence, 1 foot of stone, metal or wood, or a thin sheet of lead "
        "blocks the spell.",
        "Вы указываете на существо в пределах дистанции и шёпотом передаёте сообщение. Слышит его только цель, "
        "и она может шёпотом ответить так, что услышите только вы. Сообщение проходит сквозь преграды, если вы "
        "знаете цель и знаете, что она за преградой. Магическая тишина, 1 фут камня, металла или дерева или тонкий "
        "лист свинца блокируют заклинание.",
        "Señalas a una criatura dentro del alcance y le susurras un mensaje. Solo el objetivo lo oye, y puede "
        "responder con un susurro que solo oyes tú. El mensaje atraviesa objetos sólidos si conoces al objetivo y "
        "sabes que está tras la barrera. El silencio mágico, 1 pie de piedra, metal o madera o una lámina fina de "
        "plomo bloquean el conjuro."),
    "minor_illusion": (
        "You create a sound or an image of an object within range; it lasts for the duration or until you cast "
        "the spell again.\n\n"
        "- **Sound.** Anything from a whisper to a scream: a voice, a roar, drums. It can play steadily or at "
        "moments you choose.\n"
        "- **Image.** An object no larger than a 5-foot cube, such as a chair or a chest. It makes no sound, light "
        "or smell, and anything passing through it shows it is false.\n\n"
        "A creature that takes the Study action to examine the illusion sees through it with an Intelligence "
        "(Investigation) check against your spell save DC.",
        "Вы создаёте в пределах дистанции звук или образ предмета; он держится, пока действует заклинание или "
        "пока вы не наложите его снова.\n\n"
        "- **Звук.** От шёпота до крика: голос, рёв, барабаны. Он звучит непрерывно или в выбранные вами моменты.\n"
        "- **Образ.** Предмет не больше куба с ребром 5 футов, например стул или сундук. Он не издаёт звука, света "
        "и запаха, а всё, что проходит сквозь него, выдаёт обман.\n\n"
        "Существо, изучающее иллюзию действием «Изучение», распознаёт её успешной проверкой Интеллекта (Анализ) "
        "против Сл ваших заклинаний.",
        "Creas dentro del alcance un sonido o la imagen de un objeto; dura lo que el conjuro o hasta que vuelvas a "
        "lanzarlo.\n\n"
        "- **Sonido.** Desde un susurro hasta un grito: una voz, un rugido, tambores. Suena sin parar o cuando tú "
        "elijas.\n"
        "- **Imagen.** Un objeto que quepa en un cubo de 5 pies, como una silla o un cofre. No produce sonido, luz "
        "ni olor, y cualquier cosa que lo atraviese delata el engaño.\n\n"
        "Una criatura que use la acción de Estudiar para examinarla descubre la ilusión con una prueba de "
        "Inteligencia (Investigación) contra la CD de salvación de tus conjuros."),
    "poison_spray": (
        "Make a ranged spell attack against a creature within range. On a hit the target takes 1d12 poison damage.\n\n"
        "**Cantrip growth.** The damage rises to 2d12 at character level 5, 3d12 at level 11 and 4d12 at level 17.",
        "Совершите дальнобойную атаку заклинанием по существу в пределах дистанции. При попадании цель получает "
        "1к12 урона ядом.\n\n"
        "**Рост заговора.** Урон становится 2к12 на 5-м уровне персонажа, 3к12 на 11-м и 4к12 на 17-м.",
        "Haz un ataque de conjuro a distancia contra una criatura dentro del alcance. Si impactas, recibe 1d12 de "
        "daño de veneno.\n\n"
        "**Mejora del truco.** El daño sube a 2d12 a nivel de personaje 5, a 3d12 a nivel 11 y a 4d12 a nivel 17."),
    "prestidigitation": (
        "You produce one of these minor effects within range:\n\n"
        "- **Sensory effect.** A harmless display such as sparks, a puff of wind, faint music or an odd smell.\n"
        "- **Fire play.** You light or snuff a candle, a torch or a small campfire.\n"
        "- **Clean or soil.** You clean or dirty an object no larger than 1 cubic foot.\n"
        "- **Minor sensation.** You chill, warm or flavour up to 1 cubic foot of nonliving material for 1 hour.\n"
        "- **Magic mark.** A colour, small mark or symbol appears on an object or surface for 1 hour.\n"
        "- **Minor creation.** A nonmagical trinket or illusory image that fits in your hand appears until the "
        "end of your next turn; it deals no damage and is worth nothing.\n\n"
        "Up to three lasting effects can be active at once; you can end one as an action.",
        "Вы создаёте в пределах дистанции один из малых эффектов:\n\n"
        "- **Ощущение.** Безвредное зрелище: искры, порыв ветра, тихая музыка, странный запах.\n"
        "- **Игра огня.** Вы зажигаете или гасите свечу, факел или небольшой костёр.\n"
        "- **Чистка или загрязнение.** Вы очищаете или пачкаете предмет объёмом не больше 1 кубического фута.\n"
        "- **Малое ощущение.** Вы охлаждаете, согреваете или придаёте вкус неживому веществу объёмом до "
        "1 кубического фута на 1 час.\n"
        "- **Магическая метка.** На предмете или поверхности на 1 час появляется цвет, значок или символ.\n"
        "- **Малое сотворение.** До конца вашего следующего хода в вашей руке появляется немагическая безделушка "
        "или иллюзорный образ размером с ладонь; он не наносит урона и ничего не стоит.\n\n"
        "Одновременно могут действовать до трёх длительных эффектов; один из них можно окончить действием.",
        "Produces uno de estos efectos menores dentro del alcance:\n\n"
        "- **Efecto sensorial.** Algo inofensivo como chispas, un soplo de viento, música tenue o un olor extraño.\n"
        "- **Juego de fuego.** Enciendes o apagas una vela, una antorcha o una hoguera pequeña.\n"
        "- **Limpiar o ensuciar.** Limpias o ensucias un objeto de hasta 1 pie cúbico.\n"
        "- **Sensación menor.** Enfrías, calientas o das sabor a hasta 1 pie cúbico de materia inerte durante 1 hora.\n"
        "- **Marca mágica.** Un color, una marca pequeña o un símbolo aparece en un objeto o superficie durante 1 hora.\n"
        "- **Creación menor.** Aparece en tu mano una baratija no mágica o una imagen ilusoria hasta el final de tu "
        "siguiente turno; no causa daño ni tiene valor.\n\n"
        "Puedes tener activos hasta tres efectos duraderos a la vez y terminar uno con una acción."),
    "produce_flame": (
        "A flame appears in your hand for the duration. It does not harm you or your gear, and it sheds bright "
        "light in a 20-foot radius and dim light for another 20 feet. The spell ends if you cast it again.\n\n"
        "Until the spell ends, you can take a Magic action to hurl the fire at a creature or object within 60 feet: "
        "make a ranged spell attack, dealing 1d8 fire damage on a hit.\n\n"
        "**Cantrip growth.** The damage rises to 2d8 at character level 5, 3d8 at level 11 and 4d8 at level 17.",
        "Пока действует заклинание, в вашей руке горит пламя. Оно не вредит вам и вашему снаряжению и даёт яркий "
        "свет радиусом 20 футов и тусклый свет ещё на 20 футов. Заклинание оканчивается, если вы накладываете "
        "его снова.\n\n"
        "Пока оно действует, вы можете действием «Магия» метнуть огонь в существо или предмет в пределах 60 футов: "
        "совершите дальнобойную атаку заклинанием, при попадании — 1к8 урона огнём.\n\n"
        "**Рост заговора.** Урон становится 2к8 на 5-м уровне персонажа, 3к8 на 11-м и 4к8 на 17-м.",
        "Una llama aparece en tu mano mientras dure el conjuro. No te daña a ti ni a tu equipo y emite luz brillante "
        "en un radio de 20 pies y luz tenue 20 pies más allá. El conjuro termina si vuelves a lanzarlo.\n\n"
        "Hasta que termine, puedes usar una acción de Magia para arrojar el fuego a una criatura u objeto a 60 pies "
        "o menos: haz un ataque de conjuro a distancia que inflige 1d8 de daño de fuego si impacta.\n\n"
        "**Mejora del truco.** El daño sube a 2d8 a nivel de personaje 5, a 3d8 a nivel 11 y a 4d8 a nivel 17."),
    "ray_of_frost": (
        "Make a ranged spell attack against a creature within range. On a hit it takes 1d8 cold damage and its "
        "speed drops by 10 feet until the start of your next turn.\n\n"
        "**Cantrip growth.** The damage rises to 2d8 at character level 5, 3d8 at level 11 and 4d8 at level 17.",
        "Совершите дальнобойную атаку заклинанием по существу в пределах дистанции. При попадании оно получает "
        "1к8 урона холодом, и его скорость уменьшается на 10 футов до начала вашего следующего хода.\n\n"
        "**Рост заговора.** Урон становится 2к8 на 5-м уровне персонажа, 3к8 на 11-м и 4к8 на 17-м.",
        "Haz un ataque de conjuro a distancia contra una criatura dentro del alcance. Si impactas, recibe 1d8 de "
        "daño de frío y su velocidad se reduce en 10 pies hasta el inicio de tu siguiente turno.\n\n"
        "**Mejora del truco.** El daño sube a 2d8 a nivel de personaje 5, a 3d8 a nivel 11 y a 4d8 a nivel 17."),
    "resistance": (
        "You touch a willing creature and choose a damage type: acid, bludgeoning, cold, fire, lightning, necrotic, "
        "piercing, poison, radiant, slashing or thunder. Until the spell ends, whenever the creature takes damage "
        "of that type, it reduces the total by 1d4. This reduction applies at most once per turn.",
        "Вы касаетесь согласного существа и выбираете вид урона: кислотой, дробящий, холодом, огнём, электричеством, "
        "некротической энергией, колющий, ядом, излучением, рубящий или звуком. Пока заклинание действует, когда "
        "существо получает урон этого вида, оно уменьшает его на 1к4. Это уменьшение срабатывает не чаще раза за ход.",
        "Tocas a una criatura voluntaria y eliges un tipo de daño: ácido, contundente, frío, fuego, relámpago, "
        "necrótico, perforante, veneno, radiante, cortante o trueno. Hasta que el conjuro termine, cada vez que la "
        "criatura reciba daño de ese tipo, lo reduce en 1d4. La reducción se aplica como mucho una vez por turno."),
    "sacred_flame": (
        "Radiance falls on a creature you can see within range. It makes a Dexterity saving throw, gaining no "
        "benefit from cover, and takes 1d8 radiant damage on a failure.\n\n"
        "**Cantrip growth.** The damage rises to 2d8 at character level 5, 3d8 at level 11 and 4d8 at level 17.",
        "На видимое вами существо в пределах дистанции нисходит сияние. Оно совершает спасбросок Ловкости, не "
        "получая преимуществ от укрытия, и при провале получает 1к8 урона излучением.\n\n"
        "**Рост заговора.** Урон становится 2к8 на 5-м уровне персонажа, 3к8 на 11-м и 4к8 на 17-м.",
        "Un resplandor cae sobre una criatura que veas dentro del alcance. Hace una tirada de salvación de Destreza "
        "sin beneficiarse de cobertura y, si falla, recibe 1d8 de daño radiante.\n\n"
        "**Mejora del truco.** El daño sube a 2d8 a nivel de personaje 5, a 3d8 a nivel 11 y a 4d8 a nivel 17."),
    "shillelagh": (
        "A club or quarterstaff you are holding is imbued with power for the duration. Your melee attacks with it "
        "use your spellcasting ability instead of Strength for attack and damage rolls, its damage die becomes a "
        "d8, and each hit can deal force damage or the weapon's usual type, as you choose. The spell ends if you "
        "cast it again or let go of the weapon.\n\n"
        "**Cantrip growth.** The damage die becomes a d10 at character level 5, a d12 at level 11 and 2d6 at level 17.",
        "Дубинка или боевой посох в вашей руке наполняется силой, пока действует заклинание. В рукопашных атаках "
        "им вы используете для бросков атаки и урона свою заклинательную характеристику вместо Силы, его кость "
        "урона становится к8, а каждое попадание наносит на ваш выбор урон силовым полем или обычный урон оружия. "
        "Заклинание оканчивается, если вы накладываете его снова или выпускаете оружие.\n\n"
        "**Рост заговора.** Кость урона становится к10 на 5-м уровне персонажа, к12 на 11-м и 2к6 на 17-м.",
        "Una clava o un bastón que empuñas se imbuye de poder mientras dure el conjuro. Tus ataques cuerpo a cuerpo "
        "con él usan tu aptitud mágica en lugar de la Fuerza para las tiradas de ataque y de daño, su dado de daño "
        "pasa a ser un d8 y cada impacto inflige, a tu elección, daño de fuerza o el tipo normal del arma. El "
        "conjuro termina si vuelves a lanzarlo o sueltas el arma.\n\n"
        "**Mejora del truco.** El dado de daño pasa a d10 a nivel de personaje 5, a d12 a nivel 11 y a 2d6 a nivel 17."),
    "shocking_grasp": (
        "Make a melee spell attack against a creature you try to touch. On a hit it takes 1d8 lightning damage "
        "and cannot make opportunity attacks until the start of its next turn.\n\n"
        "**Cantrip growth.** The damage rises to 2d8 at character level 5, 3d8 at level 11 and 4d8 at level 17.",
        "Совершите рукопашную атаку заклинанием по существу, которого пытаетесь коснуться. При попадании оно "
        "получает 1к8 урона электричеством и не может совершать атаки по возможности до начала своего следующего хода.\n\n"
        "**Рост заговора.** Урон становится 2к8 на 5-м уровне персонажа, 3к8 на 11-м и 4к8 на 17-м.",
        "Haz un ataque de conjuro cuerpo a cuerpo contra una criatura que intentas tocar. Si impactas, recibe 1d8 "
        "de daño de relámpago y no puede hacer ataques de oportunidad hasta el inicio de su siguiente turno.\n\n"
        "**Mejora del truco.** El daño sube a 2d8 a nivel de personaje 5, a 3d8 a nivel 11 y a 4d8 a nivel 17."),
    "spare_the_dying": (
        "Choose a creature within range that has 0 hit points and is not dead. It becomes stable.\n\n"
        "**Cantrip growth.** The range doubles at character level 5 (30 feet), again at level 11 (60 feet) and "
        "at level 17 (120 feet).",
        "Выберите существо в пределах дистанции с 0 хитов, которое ещё не умерло. Оно становится стабилизированным.\n\n"
        "**Рост заговора.** Дистанция удваивается на 5-м уровне персонажа (30 футов), на 11-м (60 футов) и на "
        "17-м (120 футов).",
        "Elige una criatura dentro del alcance que tenga 0 puntos de golpe y no esté muerta. Queda estabilizada.\n\n"
        "**Mejora del truco.** El alcance se duplica a nivel de personaje 5 (30 pies), a nivel 11 (60 pies) y a "
        "nivel 17 (120 pies)."),
    "thaumaturgy": (
        "You produce one of these small wonders within range:\n\n"
        "- **Altered eyes.** Your eyes look different for 1 minute.\n"
        "- **Booming voice.** Your voice is three times as loud for 1 minute.\n"
        "- **Fire play.** Flames flicker, brighten, dim or change colour for 1 minute.\n"
        "- **Invisible hand.** An unlocked door or window flies open or slams shut.\n"
        "- **Phantom sound.** A brief sound, such as thunder or whispers, comes from a point you choose.\n"
        "- **Tremors.** The ground trembles harmlessly for 1 minute.\n\n"
        "Up to three 1-minute effects can be active at once; you can end one as an action.",
        "Вы создаёте в пределах дистанции одно из малых чудес:\n\n"
        "- **Изменённые глаза.** Ваши глаза меняют вид на 1 минуту.\n"
        "- **Громовой голос.** Ваш голос на 1 минуту становится втрое громче.\n"
        "- **Игра огня.** Пламя мерцает, разгорается, тускнеет или меняет цвет на 1 минуту.\n"
        "- **Невидимая рука.** Незапертая дверь или окно распахивается или захлопывается.\n"
        "- **Призрачный звук.** Из выбранной точки раздаётся короткий звук: гром, шёпот.\n"
        "- **Дрожь.** Земля безвредно дрожит 1 минуту.\n\n"
        "Одновременно могут действовать до трёх минутных эффектов; один из них можно окончить действием.",
        "Produces uno de estos pequeños prodigios dentro del alcance:\n\n"
        "- **Ojos alterados.** Tus ojos cambian de aspecto durante 1 minuto.\n"
        "- **Voz atronadora.** Tu voz suena tres veces más fuerte durante 1 minuto.\n"
        "- **Juego de fuego.** Las llamas parpadean, se avivan, se atenúan o cambian de color durante 1 minuto.\n"
        "- **Mano invisible.** Una puerta o ventana sin cerrojo se abre de golpe o se cierra de un portazo.\n"
        "- **Sonido fantasmal.** Un sonido breve, como un trueno o susurros, surge de un punto que elijas.\n"
        "- **Temblores.** El suelo tiembla sin causar daño durante 1 minuto.\n\n"
        "Puedes tener activos hasta tres efectos de 1 minuto y terminar uno con una acción."),
    "true_strike": (
        "You make one attack with the weapon used in the casting. It is a weapon attack, not a spell attack, but "
        "it uses your spellcasting ability instead of Strength or Dexterity for the attack and damage rolls, and "
        "its damage can be radiant or the weapon's normal type, as you choose.\n\n"
        "**Cantrip growth.** The attack deals an extra 1d6 radiant damage at character level 5, 2d6 at level 11 "
        "and 3d6 at level 17.",
        "Вы совершаете одну атаку оружием, использованным при накладывании. Это атака оружием, а не атака "
        "заклинанием, но для бросков атаки и урона вы используете заклинательную характеристику вместо Силы или "
        "Ловкости, а урон на ваш выбор наносится излучением или обычного для оружия вида.\n\n"
        "**Рост заговора.** Атака наносит дополнительно 1к6 урона излучением на 5-м уровне персонажа, 2к6 на "
        "11-м и 3к6 на 17-м.",
        "Haces un ataque con el arma usada al lanzar el conjuro. Es un ataque con arma, no un ataque de conjuro, "
        "pero usa tu aptitud mágica en lugar de la Fuerza o la Destreza para las tiradas de ataque y de daño, y el "
        "daño puede ser radiante o del tipo normal del arma, a tu elección.\n\n"
        "**Mejora del truco.** El ataque inflige 1d6 de daño radiante adicional a nivel de personaje 5, 2d6 a "
        "nivel 11 y 3d6 a nivel 17."),
    "vicious_mockery": (
        "You hurl magical insults at a creature you can see or hear within range. It makes a Wisdom saving throw; "
        "on a failure it takes 1d6 psychic damage and has disadvantage on its next attack roll before the end of "
        "its next turn.\n\n"
        "**Cantrip growth.** The damage rises to 2d6 at character level 5, 3d6 at level 11 and 4d6 at level 17.",
        "Вы осыпаете магическими оскорблениями существо, которое видите или слышите в пределах дистанции. Оно "
        "совершает спасбросок Мудрости; при провале получает 1к6 урона психической энергией и совершает следующий "
        "бросок атаки до конца своего следующего хода с помехой.\n\n"
        "**Рост заговора.** Урон становится 2к6 на 5-м уровне персонажа, 3к6 на 11-м и 4к6 на 17-м.",
        "Lanzas insultos mágicos a una criatura que veas u oigas dentro del alcance. Hace una tirada de salvación de "
        "Sabiduría; si falla, recibe 1d6 de daño psíquico y tiene desventaja en su siguiente tirada de ataque antes "
        "del final de su siguiente turno.\n\n"
        "**Mejora del truco.** El daño sube a 2d6 a nivel de personaje 5, a 3d6 a nivel 11 y a 4d6 a nivel 17."),
    "starry_wisp": (
        "Make a ranged spell attack against a creature or object within range. On a hit it takes 1d8 radiant "
        "damage, and until the end of your next turn it sheds dim light in a 10-foot radius and cannot benefit "
        "from the Invisible condition.\n\n"
        "**Cantrip growth.** The damage rises to 2d8 at character level 5, 3d8 at level 11 and 4d8 at level 17.",
        "Совершите дальнобойную атаку заклинанием по существу или предмету в пределах дистанции. При попадании "
        "цель получает 1к8 урона излучением и до конца вашего следующего хода испускает тусклый свет радиусом "
        "10 футов и не получает преимуществ от состояния «невидимый».\n\n"
        "**Рост заговора.** Урон становится 2к8 на 5-м уровне персонажа, 3к8 на 11-м и 4к8 на 17-м.",
        "Haz un ataque de conjuro a distancia contra una criatura u objeto dentro del alcance. Si impactas, recibe "
        "1d8 de daño radiante y, hasta el final de tu siguiente turno, emite luz tenue en un radio de 10 pies y no "
        "se beneficia del estado invisible.\n\n"
        "**Mejora del truco.** El daño sube a 2d8 a nivel de personaje 5, a 3d8 a nivel 11 y a 4d8 a nivel 17."),
    "sorcerous_burst": (
        "Choose a damage type: acid, cold, fire, lightning, poison, psychic or thunder. Make a ranged spell attack "
        "against a creature or object within range; on a hit it takes 1d8 damage of that type. Whenever a d8 of "
        "this damage rolls an 8, roll another d8 and add it; you can add at most a number of extra d8s equal to "
        "your spellcasting ability modifier.\n\n"
        "**Cantrip growth.** The damage rises to 2d8 at character level 5, 3d8 at level 11 and 4d8 at level 17.",
        "Выберите вид урона: кислотой, холодом, огнём, электричеством, ядом, психической энергией или звуком. "
        "Совершите дальнобойную атаку заклинанием по существу или предмету в пределах дистанции; при попадании "
        "цель получает 1к8 урона этого вида. Каждый раз, когда на к8 этого урона выпадает 8, бросьте ещё к8 и "
        "прибавьте его; всего можно добавить не больше дополнительных к8, чем модификатор вашей заклинательной "
        "характеристики.\n\n"
        "**Рост заговора.** Урон становится 2к8 на 5-м уровне персонажа, 3к8 на 11-м и 4к8 на 17-м.",
        "Elige un tipo de daño: ácido, frío, fuego, relámpago, veneno, psíquico o trueno. Haz un ataque de conjuro "
        "a distancia contra una criatura u objeto dentro del alcance; si impactas, recibe 1d8 de daño de ese tipo. "
        "Cada vez que un d8 de este daño saque un 8, tira otro d8 y súmalo; como máximo añades tantos d8 extra como "
        "tu modificador de aptitud mágica.\n\n"
        "**Mejora del truco.** El daño sube a 2d8 a nivel de personaje 5, a 3d8 a nivel 11 y a 4d8 a nivel 17."),
    "alarm": (
        "You ward a door, a window or an area no larger than a 20-foot cube within range. Until the spell ends, "
        "an alarm goes off whenever a creature touches or enters the warded area; when casting, you name creatures "
        "that do not set it off. Choose the kind of alarm:\n\n"
        "- **Mental.** You feel a ping in your mind if you are within 1 mile of the area; it wakes you if you sleep.\n"
        "- **Audible.** A handbell rings for 10 seconds, heard within 60 feet of the area.",
        "Вы охраняете дверь, окно или область не больше куба с ребром 20 футов в пределах дистанции. Пока "
        "заклинание действует, тревога срабатывает, когда существо касается охраняемой области или входит в неё; "
        "при накладывании вы называете существ, которые её не поднимают. Выберите вид тревоги:\n\n"
        "- **Мысленная.** Вы ощущаете сигнал в сознании, если находитесь в пределах 1 мили от области; он будит "
        "вас, если вы спите.\n"
        "- **Слышимая.** 10 секунд звенит колокольчик, слышный в пределах 60 футов от области.",
        "Proteges una puerta, una ventana o una zona que quepa en un cubo de 20 pies dentro del alcance. Hasta que "
        "el conjuro termine, salta una alarma cada vez que una criatura toca la zona o entra en ella; al lanzarlo "
        "designas criaturas que no la activan. Elige el tipo de alarma:\n\n"
        "- **Mental.** Sientes un aviso en tu mente si estás a 1 milla o menos de la zona; te despierta si duermes.\n"
        "- **Audible.** Suena una campanilla durante 10 segundos, audible a 60 pies de la zona."),
    "animal_friendship": (
        "Choose a beast you can see within range. It makes a Wisdom saving throw or has the Charmed condition for "
        "the duration. The spell ends if you or one of your allies deals damage to it.\n\n"
        "**Using a Higher-Level Spell Slot.** You can target one more beast for each slot level above 1.",
        "Выберите видимого вами зверя в пределах дистанции. Он совершает спасбросок Мудрости или получает "
        "состояние «очарованный» на время действия заклинания. Заклинание оканчивается, если вы или ваш союзник "
        "наносите ему урон.\n\n"
        "**Ячейка выше.** За каждый уровень ячейки выше 1-го вы можете выбрать ещё одного зверя.",
        "Elige una bestia que veas dentro del alcance. Hace una tirada de salvación de Sabiduría o queda hechizada "
        "mientras dure el conjuro. El conjuro termina si tú o uno de tus aliados le causáis daño.\n\n"
        "**Espacio de nivel superior.** Puedes elegir una bestia más por cada nivel del espacio por encima de 1."),
    "bane": (
        "Up to three creatures of your choice within range make a Charisma saving throw. Until the spell ends, "
        "each one that fails subtracts 1d4 from every attack roll and saving throw it makes.\n\n"
        "**Using a Higher-Level Spell Slot.** You can target one more creature for each slot level above 1.",
        "До трёх выбранных вами существ в пределах дистанции совершают спасбросок Харизмы. Пока заклинание "
        "действует, каждое провалившее вычитает 1к4 из всех своих бросков атаки и спасбросков.\n\n"
        "**Ячейка выше.** За каждый уровень ячейки выше 1-го вы можете выбрать ещё одно существо.",
        "Hasta tres criaturas que elijas dentro del alcance hacen una tirada de salvación de Carisma. Hasta que el "
        "conjuro termine, cada una que falle resta 1d4 a todas sus tiradas de ataque y de salvación.\n\n"
        "**Espacio de nivel superior.** Puedes elegir una criatura más por cada nivel del espacio por encima de 1."),
    "bless": (
        "Up to three creatures of your choice within range are blessed. Until the spell ends, each adds 1d4 to "
        "every attack roll and saving throw it makes.\n\n"
        "**Using a Higher-Level Spell Slot.** You can target one more creature for each slot level above 1.",
        "До трёх выбранных вами существ в пределах дистанции получают благословение. Пока заклинание действует, "
        "каждое добавляет 1к4 ко всем своим броскам атаки и спасброскам.\n\n"
        "**Ячейка выше.** За каждый уровень ячейки выше 1-го вы можете выбрать ещё одно существо.",
        "Hasta tres criaturas que elijas dentro del alcance quedan bendecidas. Hasta que el conjuro termine, cada "
        "una suma 1d4 a todas sus tiradas de ataque y de salvación.\n\n"
        "**Espacio de nivel superior.** Puedes elegir una criatura más por cada nivel del espacio por encima de 1."),
    "burning_hands": (
        "Flames sweep out from you in a 15-foot cone. Each creature in the cone makes a Dexterity saving throw, "
        "taking 3d6 fire damage on a failure or half as much on a success. Flammable objects in the cone that no "
        "one is wearing or carrying start burning.\n\n"
        "**Using a Higher-Level Spell Slot.** The damage increases by 1d6 for each slot level above 1.",
        "Из вас вырывается пламя конусом длиной 15 футов. Каждое существо в конусе совершает спасбросок Ловкости "
        "и получает 3к6 урона огнём при провале или половину при успехе. Горючие предметы в конусе, которые никто "
        "не носит и не несёт, загораются.\n\n"
        "**Ячейка выше.** Урон увеличивается на 1к6 за каждый уровень ячейки выше 1-го.",
        "De ti brotan llamas en un cono de 15 pies. Cada criatura del cono hace una tirada de salvación de Destreza: "
        "recibe 3d6 de daño de fuego si falla o la mitad si la supera. Los objetos inflamables del cono que nadie "
        "lleve puestos ni cargue empiezan a arder.\n\n"
        "**Espacio de nivel superior.** El daño aumenta en 1d6 por cada nivel del espacio por encima de 1."),
    "charm_person": (
        "Choose a humanoid you can see within range. It makes a Wisdom saving throw, with advantage if you or your "
        "allies are fighting it. On a failure it has the Charmed condition until the spell ends or until you or "
        "your allies damage it, and it treats you as a friendly acquaintance. When the spell ends, it knows you "
        "charmed it.\n\n"
        "**Using a Higher-Level Spell Slot.** You can target one more creature for each slot level above 1.",
        "Выберите видимого вами гуманоида в пределах дистанции. Он совершает спасбросок Мудрости, с преимуществом, "
        "если вы или ваши союзники сражаетесь с ним. При провале он получает состояние «очарованный», пока "
        "заклинание не окончится или пока вы или ваши союзники не нанесёте ему урон, и относится к вам как к "
        "доброму знакомому. Когда заклинание оканчивается, он знает, что вы его очаровали.\n\n"
        "**Ячейка выше.** За каждый уровень ячейки выше 1-го вы можете выбрать ещё одно существо.",
        "Elige un humanoide que veas dentro del alcance. Hace una tirada de salvación de Sabiduría, con ventaja si "
        "tú o tus aliados estáis luchando contra él. Si falla, queda hechizado hasta que el conjuro termine o hasta "
        "que tú o tus aliados le causéis daño, y te trata como a un conocido amistoso. Cuando el conjuro termina, "
        "sabe que lo hechizaste.\n\n"
        "**Espacio de nivel superior.** Puedes elegir una criatura más por cada nivel del espacio por encima de 1."),
    "color_spray": (
        "A burst of dazzling colours fills a 15-foot cone from you. Each creature in the cone makes a Constitution "
        "saving throw or has the Blinded condition until the end of your next turn.",
        "Вспышка ослепительных цветов заполняет конус длиной 15 футов, исходящий от вас. Каждое существо в конусе "
        "совершает спасбросок Телосложения или получает состояние «ослеплённый» до конца вашего следующего хода.",
        "Un estallido de colores deslumbrantes llena un cono de 15 pies que sale de ti. Cada criatura del cono hace "
        "una tirada de salvación de Constitución o queda cegada hasta el final de tu siguiente turno."),
    "command": (
        "You give a one-word command to a creature you can see within range. It makes a Wisdom saving throw or "
        "obeys on its next turn. The spell fails if the target is undead, does not understand your language, or "
        "the command is directly harmful to it. Typical commands:\n\n"
        "- **Approach.** It moves toward you by the most direct route and ends its turn within 5 feet of you.\n"
        "- **Drop.** It drops what it holds and ends its turn.\n"
        "- **Flee.** It moves away from you by the fastest means.\n"
        "- **Grovel.** It falls Prone and ends its turn.\n"
        "- **Halt.** It does not move and takes no action or bonus action.\n\n"
        "**Using a Higher-Level Spell Slot.** You can target one more creature for each slot level above 1.",
        "Вы отдаёте приказ из одного слова видимому вами существу в пределах дистанции. Оно совершает спасбросок "
        "Мудрости или подчиняется в свой следующий ход. Заклинание не действует на нежить, на существо, не "
        "понимающее ваш язык, и если приказ прямо вредит цели. Обычные приказы:\n\n"
        "- **Подойди.** Цель движется к вам кратчайшим путём и оканчивает ход в пределах 5 футов от вас.\n"
        "- **Брось.** Цель роняет то, что держит, и оканчивает ход.\n"
        "- **Беги.** Цель удаляется от вас самым быстрым способом.\n"
        "- **Ниц.** Цель становится сбитой с ног и оканчивает ход.\n"
        "- **Стой.** Цель не перемещается и не совершает действий и бонусных действий.\n\n"
        "**Ячейка выше.** За каждый уровень ячейки выше 1-го вы можете выбрать ещё одно существо.",
        "Das una orden de una palabra a una criatura que veas dentro del alcance. Hace una tirada de salvación de "
        "Sabiduría o la obedece en su siguiente turno. El conjuro no funciona si el objetivo es un muerto viviente, "
        "no entiende tu idioma o la orden le resulta directamente dañina. Órdenes típicas:\n\n"
        "- **Acércate.** Se mueve hacia ti por el camino más directo y termina su turno a 5 pies o menos de ti.\n"
        "- **Suelta.** Suelta lo que sostiene y termina su turno.\n"
        "- **Huye.** Se aleja de ti por el medio más rápido.\n"
        "- **Arrodíllate.** Queda derribado y termina su turno.\n"
        "- **Alto.** No se mueve ni realiza acciones ni acciones adicionales.\n\n"
        "**Espacio de nivel superior.** Puedes elegir una criatura más por cada nivel del espacio por encima de 1."),
    "comprehend_languages": (
        "For the duration you understand the literal meaning of any language you hear or see signed. You also "
        "understand any written language you see while touching the surface it is written on; reading a page "
        "takes about 1 minute. The spell does not decode symbols or secret messages.",
        "Пока заклинание действует, вы понимаете буквальный смысл любой речи, которую слышите, и любого языка "
        "жестов, который видите. Вы также понимаете любой письменный язык, касаясь поверхности с текстом; чтение "
        "страницы занимает около 1 минуты. Символы и тайные послания заклинание не расшифровывает.",
        "Mientras dure el conjuro entiendes el sentido literal de cualquier idioma que oigas o veas signado. También "
        "entiendes cualquier idioma escrito que veas mientras tocas la superficie donde está escrito; leer una "
        "página lleva 1 minuto aproximadamente. El conjuro no descifra símbolos ni mensajes secretos."),
    "create_or_destroy_water": (
        "Choose one effect:\n\n"
        "- **Create water.** Up to 10 gallons of clean water fill an open container within range, or fall as rain "
        "in a 30-foot cube, putting out exposed flames there.\n"
        "- **Destroy water.** Up to 10 gallons of water in an open container within range vanish, or fog in a "
        "30-foot cube is cleared.\n\n"
        "**Using a Higher-Level Spell Slot.** For each slot level above 1 you create or destroy 10 more gallons, "
        "or the cube grows by 5 feet.",
        "Выберите эффект:\n\n"
        "- **Сотворение воды.** До 10 галлонов чистой воды наполняют открытую ёмкость в пределах дистанции или "
        "проливаются дождём в кубе с ребром 30 футов, гася там открытое пламя.\n"
        "- **Уничтожение воды.** До 10 галлонов воды в открытой ёмкости в пределах дистанции исчезают, или "
        "рассеивается туман в кубе с ребром 30 футов.\n\n"
        "**Ячейка выше.** За каждый уровень ячейки выше 1-го объём растёт на 10 галлонов или ребро куба — на 5 футов.",
        "Elige un efecto:\n\n"
        "- **Crear agua.** Hasta 10 galones de agua limpia llenan un recipiente abierto dentro del alcance, o caen "
        "como lluvia en un cubo de 30 pies y apagan las llamas expuestas.\n"
        "- **Destruir agua.** Desaparecen hasta 10 galones de agua de un recipiente abierto dentro del alcance, o "
        "se disipa la niebla de un cubo de 30 pies.\n\n"
        "**Espacio de nivel superior.** Por cada nivel del espacio por encima de 1 creas o destruyes 10 galones "
        "más, o el cubo crece 5 pies."),
    "cure_wounds": (
        "A creature you touch regains 2d8 + your spellcasting ability modifier hit points.\n\n"
        "**Using a Higher-Level Spell Slot.** The healing increases by 2d8 for each slot level above 1.",
        "Существо, которого вы касаетесь, восстанавливает 2к8 + модификатор вашей заклинательной характеристики хитов.\n\n"
        "**Ячейка выше.** Лечение увеличивается на 2к8 за каждый уровень ячейки выше 1-го.",
        "Una criatura que tocas recupera 2d8 + tu modificador de aptitud mágica puntos de golpe.\n\n"
        "**Espacio de nivel superior.** La curación aumenta en 2d8 por cada nivel del espacio por encima de 1."),
    "detect_evil_and_good": (
        "For the duration you sense where any aberration, celestial, elemental, fey, fiend or undead within "
        "30 feet of you is. You also sense whether a Hallow spell is active there, and where. 1 foot of stone, "
        "dirt or wood, 1 inch of metal or a thin sheet of lead blocks the sensing.",
        "Пока заклинание действует, вы чувствуете, где находятся аберрации, небожители, элементали, феи, исчадия "
        "и нежить в пределах 30 футов от вас. Вы также чувствуете, действует ли там заклинание "
        "«Освящение», и где. 1 фут камня, земли или дерева, 1 дюйм металла или тонкий лист свинца блокируют чутьё.",
        "Mientras dure el conjuro percibes dónde hay aberraciones, celestiales, elementales, feéricos, infernales o "
        "muertos vivientes a 30 pies o menos de ti. También percibes si hay un conjuro Santificar "
        "activo allí, y dónde. 1 pie de piedra, tierra o madera, 1 pulgada de metal o una lámina fina de plomo "
        "bloquean la percepción."),
    "detect_magic": (
        "For the duration you sense the presence of magical effects within 30 feet of you. If you sense any, you "
        "can take a Magic action to see a faint aura around each visible creature or object in the area that bears "
        "magic, and you learn the school of magic of any spell that created such an effect. 1 foot of stone, dirt "
        "or wood, 1 inch of metal or a thin sheet of lead blocks the spell.",
        "Пока заклинание действует, вы чувствуете присутствие магических эффектов в пределах 30 футов от вас. "
        "Почувствовав их, вы можете действием «Магия» увидеть слабую ауру вокруг каждого видимого существа или "
        "предмета в этой области, несущего магию, и узнать школу заклинания, создавшего такой эффект. 1 фут камня, "
        "земли или дерева, 1 дюйм металла или тонкий лист свинца блокируют заклинание.",
        "Mientras dure el conjuro percibes la presencia de efectos mágicos a 30 pies o menos de ti. Si percibes "
        "alguno, puedes usar una acción de Magia para ver un aura tenue alrededor de cada criatura u objeto visible "
        "de la zona que porte magia, y averiguas la escuela del conjuro que creó ese efecto. 1 pie de piedra, tierra "
        "o madera, 1 pulgada de metal o una lámina fina de plomo bloquean el conjuro."),
    "detect_poison_and_disease": (
        "For the duration you sense the location of poisons, poisonous or venomous creatures and magical "
        "contagions within 30 feet of you, and you learn the kind of each. 1 foot of stone, dirt or wood, 1 inch "
        "of metal or a thin sheet of lead blocks the spell.",
        "Пока заклинание действует, вы чувствуете, где в пределах 30 футов от вас находятся яды, ядовитые "
        "существа и магические болезни, и узнаёте вид каждого. 1 фут камня, земли или дерева, 1 дюйм металла или "
        "тонкий лист свинца блокируют заклинание.",
        "Mientras dure el conjuro percibes dónde hay venenos, criaturas venenosas y contagios mágicos a 30 pies o "
        "menos de ti, y sabes de qué tipo es cada uno. 1 pie de piedra, tierra o madera, 1 pulgada de metal o una "
        "lámina fina de plomo bloquean el conjuro."),
    "disguise_self": (
        "Until the spell ends you look different, including your clothing, armour, weapons and belongings. You can "
        "seem up to 1 foot shorter or taller and of any build, but you keep the same basic arrangement of limbs. "
        "The illusion does not hold up to touch.\n\n"
        "A creature can take the Study action to inspect you; with a successful Intelligence (Investigation) check "
        "against your spell save DC it sees through the disguise.",
        "Пока заклинание действует, вы выглядите иначе, включая одежду, доспехи, оружие и вещи. Вы можете казаться "
        "на 1 фут ниже или выше и любого телосложения, но строение конечностей остаётся прежним. Иллюзия не "
        "выдерживает прикосновения.\n\n"
        "Существо может действием «Изучение» осмотреть вас; успешной проверкой Интеллекта (Анализ) против Сл ваших "
        "заклинаний оно распознаёт маскировку.",
        "Hasta que el conjuro termine tienes otro aspecto, incluida tu ropa, armadura, armas y pertenencias. Puedes "
        "parecer hasta 1 pie más bajo o más alto y de cualquier complexión, pero conservas la misma disposición de "
        "extremidades. La ilusión no resiste el tacto.\n\n"
        "Una criatura puede usar la acción de Estudiar para examinarte; con una prueba de Inteligencia "
        "(Investigación) superada contra la CD de salvación de tus conjuros descubre el disfraz."),
    "divine_favor": (
        "Until the spell ends, your attacks with weapons deal an extra 1d4 radiant damage on a hit.",
        "Пока заклинание действует, ваши атаки оружием при попадании наносят дополнительно 1к4 урона излучением.",
        "Hasta que el conjuro termine, tus ataques con armas infligen 1d4 de daño radiante adicional al impactar."),
    "entangle": (
        "Grasping plants fill a 20-foot square of ground within range; for the duration it is difficult terrain. "
        "Each creature other than you in the area when you cast the spell makes a Strength saving throw or has "
        "the Restrained condition until the spell ends.\n\n"
        "A Restrained creature can take an action to make a Strength (Athletics) check against your spell save DC; "
        "on a success it frees itself.",
        "Цепкие растения заполняют квадрат земли со стороной 20 футов в пределах дистанции; пока заклинание "
        "действует, это труднопроходимая местность. Каждое существо, кроме вас, находящееся в области при "
        "накладывании, совершает спасбросок Силы или получает состояние «опутанный» до окончания заклинания.\n\n"
        "Опутанное существо может действием совершить проверку Силы (Атлетика) против Сл ваших заклинаний; при "
        "успехе оно освобождается.",
        "Plantas trepadoras llenan un cuadrado de suelo de 20 pies dentro del alcance; mientras dure el conjuro es "
        "terreno difícil. Cada criatura, salvo tú, que esté en la zona al lanzarlo hace una tirada de salvación de "
        "Fuerza o queda apresada hasta que el conjuro termine.\n\n"
        "Una criatura apresada puede usar una acción para hacer una prueba de Fuerza (Atletismo) contra la CD de "
        "salvación de tus conjuros; si la supera, se libera."),
    "expeditious_retreat": (
        "When you cast the spell, and as a bonus action on each of your turns until it ends, you can take the "
        "Dash action.",
        "При накладывании заклинания и бонусным действием в каждый свой ход, пока оно действует, вы можете "
        "совершать действие «Рывок».",
        "Al lanzar el conjuro, y con una acción adicional en cada uno de tus turnos hasta que termine, puedes "
        "realizar la acción de Correr."),
    "faerie_fire": (
        "Every object in a 20-foot cube within range is outlined in blue, green or violet light (your choice), and "
        "so is each creature there that fails a Dexterity saving throw. Until the spell ends, outlined creatures "
        "and objects shed dim light in a 10-foot radius and cannot benefit from the Invisible condition, and "
        "attack rolls against them have advantage if the attacker can see them.",
        "Каждый предмет в кубе с ребром 20 футов в пределах дистанции очерчивается синим, зелёным или фиолетовым "
        "светом (на ваш выбор), как и каждое существо там, провалившее спасбросок Ловкости. Пока заклинание "
        "действует, очерченные существа и предметы испускают тусклый свет радиусом 10 футов, не получают "
        "преимуществ от состояния «невидимый», а броски атаки по ним совершаются с преимуществом, если "
        "атакующий их видит.",
        "Cada objeto de un cubo de 20 pies dentro del alcance queda perfilado con luz azul, verde o violeta (a tu "
        "elección), igual que cada criatura de allí que falle una tirada de salvación de Destreza. Hasta que el "
        "conjuro termine, las criaturas y objetos perfilados emiten luz tenue en un radio de 10 pies, no se "
        "benefician del estado invisible y las tiradas de ataque contra ellos tienen ventaja si el atacante los ve."),
    "false_life": (
        "You gain 2d4 + 4 temporary hit points.\n\n"
        "**Using a Higher-Level Spell Slot.** You gain 5 more temporary hit points for each slot level above 1.",
        "Вы получаете 2к4 + 4 временных хита.\n\n"
        "**Ячейка выше.** За каждый уровень ячейки выше 1-го вы получаете ещё 5 временных хитов.",
        "Obtienes 2d4 + 4 puntos de golpe temporales.\n\n"
        "**Espacio de nivel superior.** Obtienes 5 puntos de golpe temporales más por cada nivel del espacio por "
        "encima de 1."),
    "feather_fall": (
        "Cast when you or a creature within 60 feet of you falls. Up to five falling creatures within range "
        "descend at only 60 feet per round until the spell ends. A creature that lands before then takes no "
        "falling damage and can land on its feet, and the spell ends for it.",
        "Накладывается, когда вы или существо в пределах 60 футов от вас падает. До пяти падающих существ в "
        "пределах дистанции опускаются всего на 60 футов за раунд, пока заклинание действует. Существо, "
        "приземлившееся раньше, не получает урона от падения и может встать на ноги, и заклинание для него "
        "оканчивается.",
        "Se lanza cuando tú o una criatura a 60 pies o menos de ti caéis. Hasta cinco criaturas que caen dentro del "
        "alcance descienden solo 60 pies por asalto hasta que el conjuro termine. La que aterriza antes no recibe "
        "daño por caída y puede caer de pie, y el conjuro termina para ella."),
    "find_familiar": (
        "A spirit appears within range as your familiar, in the form of a challenge rating 0 beast of your choice "
        "(bat, cat, frog, hawk, lizard, octopus, owl, rat, raven, spider, weasel or similar). It uses that form's "
        "statistics but is a celestial, fey or fiend (your choice). It is your ally, rolls its own initiative and "
        "cannot attack.\n\n"
        "While it is within 100 feet you communicate telepathically, and as a bonus action you can see and hear "
        "through its senses until the start of your next turn. When you cast a touch spell, the familiar can "
        "deliver it with its reaction if within 100 feet.\n\n"
        "At 0 hit points it vanishes until you cast the spell again. As a Magic action you can dismiss it to a "
        "pocket dimension or recall it within 30 feet. You can have only one familiar; casting again changes its form.",
        "В пределах дистанции появляется дух-фамильяр в облике выбранного вами зверя с показателем опасности 0 "
        "(летучая мышь, кошка, лягушка, ястреб, ящерица, осьминог, сова, крыса, ворон, паук, ласка и т. п.). Он "
        "использует параметры этого облика, но является небожителем, феей или исчадием (на ваш выбор). Он ваш "
        "союзник, сам бросает инициативу и не может атаковать.\n\n"
        "Пока он в пределах 100 футов, вы общаетесь телепатически, а бонусным действием можете видеть и слышать "
        "его чувствами до начала своего следующего хода. Заклинание с дистанцией «касание» фамильяр может передать "
        "своей реакцией, если он в пределах 100 футов.\n\n"
        "При 0 хитов он исчезает, пока вы снова не наложите заклинание. Действием «Магия» вы отпускаете его в "
        "карманное измерение или возвращаете в пределах 30 футов. Фамильяр может быть только один; повторное "
        "накладывание меняет его облик.",
        "Un espíritu aparece dentro del alcance como tu familiar, con la forma de una bestia de valor de desafío 0 "
        "que elijas (murciélago, gato, rana, halcón, lagarto, pulpo, búho, rata, cuervo, araña, comadreja o "
        "similar). Usa el perfil de esa forma, pero es celestial, feérico o infernal (a tu elección). Es tu aliado, "
        "tira su propia iniciativa y no puede atacar.\n\n"
        "Mientras esté a 100 pies o menos os comunicáis por telepatía, y con una acción adicional puedes ver y oír "
        "por sus sentidos hasta el inicio de tu siguiente turno. Cuando lanzas un conjuro de toque, el familiar "
        "puede transmitirlo con su reacción si está a 100 pies o menos.\n\n"
        "A 0 puntos de golpe desaparece hasta que vuelvas a lanzar el conjuro. Con una acción de Magia puedes "
        "enviarlo a una dimensión de bolsillo o traerlo a 30 pies o menos. Solo puedes tener un familiar; volver "
        "a lanzar el conjuro cambia su forma."),
    "fog_cloud": (
        "A 20-foot-radius sphere of fog fills the space around a point within range; the area is heavily obscured. "
        "It lasts for the duration or until a strong wind, such as one from Gust of Wind, disperses it.\n\n"
        "**Using a Higher-Level Spell Slot.** The radius grows by 20 feet for each slot level above 1.",
        "Сфера тумана радиусом 20 футов заполняет пространство вокруг точки в пределах дистанции; область сильно "
        "заслонена. Туман держится, пока действует заклинание, или пока его не развеет сильный ветер, например "
        "от заклинания «Порыв ветра».\n\n"
        "**Ячейка выше.** Радиус увеличивается на 20 футов за каждый уровень ячейки выше 1-го.",
        "Una esfera de niebla de 20 pies de radio llena el espacio alrededor de un punto dentro del alcance; la "
        "zona está muy oscurecida. Dura lo que el conjuro o hasta que un viento fuerte, como el de Ráfaga de "
        "viento, la disperse.\n\n"
        "**Espacio de nivel superior.** El radio crece 20 pies por cada nivel del espacio por encima de 1."),
    "goodberry": (
        "Ten magic berries appear in your hand. A creature can take a bonus action to eat one; it regains "
        "1 hit point, and the berry feeds it for a whole day. Berries not eaten vanish when the spell ends.",
        "В вашей руке появляются десять волшебных ягод. Существо может бонусным действием съесть одну: оно "
        "восстанавливает 1 хит, и ягода насыщает его на целый день. Несъеденные ягоды исчезают, когда заклинание "
        "оканчивается.",
        "Aparecen diez bayas mágicas en tu mano. Una criatura puede usar una acción adicional para comerse una: "
        "recupera 1 punto de golpe y la baya la alimenta durante un día entero. Las bayas no comidas desaparecen "
        "cuando el conjuro termina."),
    "grease": (
        "Slick grease covers a 10-foot square of ground within range and makes it difficult terrain for the "
        "duration. Each creature standing there when it appears makes a Dexterity saving throw or has the Prone "
        "condition. A creature that enters the area or ends its turn there makes the same save or falls Prone.",
        "Скользкий жир покрывает квадрат земли со стороной 10 футов в пределах дистанции и делает его "
        "труднопроходимой местностью на время действия заклинания. Каждое существо, стоящее там при появлении "
        "жира, совершает спасбросок Ловкости или становится сбитым с ног. Существо, входящее в область или "
        "оканчивающее в ней ход, совершает тот же спасбросок или падает.",
        "Una grasa resbaladiza cubre un cuadrado de suelo de 10 pies dentro del alcance y lo convierte en terreno "
        "difícil mientras dure el conjuro. Cada criatura que esté allí cuando aparece hace una tirada de salvación "
        "de Destreza o queda derribada. La que entra en la zona o termina allí su turno hace la misma tirada o cae "
        "derribada."),
    "guiding_bolt": (
        "Make a ranged spell attack against a creature within range. On a hit it takes 4d6 radiant damage, and "
        "the next attack roll made against it before the end of your next turn has advantage.\n\n"
        "**Using a Higher-Level Spell Slot.** The damage increases by 1d6 for each slot level above 1.",
        "Совершите дальнобойную атаку заклинанием по существу в пределах дистанции. При попадании оно получает "
        "4к6 урона излучением, а следующий бросок атаки по нему до конца вашего следующего хода совершается с "
        "преимуществом.\n\n"
        "**Ячейка выше.** Урон увеличивается на 1к6 за каждый уровень ячейки выше 1-го.",
        "Haz un ataque de conjuro a distancia contra una criatura dentro del alcance. Si impactas, recibe 4d6 de "
        "daño radiante y la siguiente tirada de ataque contra ella antes del final de tu siguiente turno tiene "
        "ventaja.\n\n"
        "**Espacio de nivel superior.** El daño aumenta en 1d6 por cada nivel del espacio por encima de 1."),
    "healing_word": (
        "A creature you can see within range regains 2d4 + your spellcasting ability modifier hit points.\n\n"
        "**Using a Higher-Level Spell Slot.** The healing increases by 2d4 for each slot level above 1.",
        "Видимое вами существо в пределах дистанции восстанавливает 2к4 + модификатор вашей заклинательной "
        "характеристики хитов.\n\n"
        "**Ячейка выше.** Лечение увеличивается на 2к4 за каждый уровень ячейки выше 1-го.",
        "Una criatura que veas dentro del alcance recupera 2d4 + tu modificador de aptitud mágica puntos de golpe.\n\n"
        "**Espacio de nivel superior.** La curación aumenta en 2d4 por cada nivel del espacio por encima de 1."),
    "hellish_rebuke": (
        "Cast when a creature you can see within range damages you. Flames surround it: it makes a Dexterity "
        "saving throw, taking 2d10 fire damage on a failure or half as much on a success.\n\n"
        "**Using a Higher-Level Spell Slot.** The damage increases by 1d10 for each slot level above 1.",
        "Накладывается, когда видимое вами существо в пределах дистанции наносит вам урон. Его окутывает пламя: "
        "оно совершает спасбросок Ловкости и получает 2к10 урона огнём при провале или половину при успехе.\n\n"
        "**Ячейка выше.** Урон увеличивается на 1к10 за каждый уровень ячейки выше 1-го.",
        "Se lanza cuando una criatura que ves dentro del alcance te causa daño. La envuelven llamas: hace una "
        "tirada de salvación de Destreza y recibe 2d10 de daño de fuego si falla o la mitad si la supera.\n\n"
        "**Espacio de nivel superior.** El daño aumenta en 1d10 por cada nivel del espacio por encima de 1."),
    "heroism": (
        "A willing creature you touch is immune to the Frightened condition until the spell ends, and at the "
        "start of each of its turns it gains temporary hit points equal to your spellcasting ability modifier. "
        "When the spell ends, it loses any of those temporary hit points that remain.\n\n"
        "**Using a Higher-Level Spell Slot.** You can target one more creature for each slot level above 1.",
        "Согласное существо, которого вы касаетесь, пока действует заклинание, имеет иммунитет к состоянию "
        "«испуганный» и в начале каждого своего хода получает временные хиты, равные модификатору вашей "
        "заклинательной характеристики. Когда заклинание оканчивается, оставшиеся от него временные хиты пропадают.\n\n"
        "**Ячейка выше.** За каждый уровень ячейки выше 1-го вы можете выбрать ещё одно существо.",
        "Una criatura voluntaria que tocas es inmune al estado asustado hasta que el conjuro termine, y al inicio "
        "de cada uno de sus turnos obtiene puntos de golpe temporales iguales a tu modificador de aptitud mágica. "
        "Cuando el conjuro termina, pierde los que le queden de este conjuro.\n\n"
        "**Espacio de nivel superior.** Puedes elegir una criatura más por cada nivel del espacio por encima de 1."),
    "hunters_mark": (
        "You mark a creature you can see within range as your quarry. Until the spell ends, you deal an extra "
        "1d6 force damage to it whenever you hit it with an attack roll, and you have advantage on Wisdom "
        "(Perception or Survival) checks to find it. If it drops to 0 hit points before the spell ends, you can "
        "take a bonus action to move the mark to a new creature you can see within range.\n\n"
        "**Using a Higher-Level Spell Slot.** Your concentration can last up to 8 hours with a slot of level 3 or "
        "4, and up to 24 hours with a slot of level 5 or higher.",
        "Вы помечаете видимое вами существо в пределах дистанции как свою добычу. Пока заклинание действует, вы "
        "наносите ему дополнительно 1к6 урона силовым полем при каждом попадании броском атаки и совершаете с "
        "преимуществом проверки Мудрости (Восприятие или Выживание), чтобы его найти. Если оно опускается до 0 хитов "
        "раньше, чем заклинание окончится, вы можете бонусным действием перенести метку на другое видимое существо "
        "в пределах дистанции.\n\n"
        "**Ячейка выше.** С ячейкой 3-го или 4-го уровня концентрация длится до 8 часов, с ячейкой 5-го уровня "
        "или выше — до 24 часов.",
        "Marcas como tu presa a una criatura que veas dentro del alcance. Hasta que el conjuro termine, le infliges "
        "1d6 de daño de fuerza adicional cada vez que la impactas con una tirada de ataque, y tienes ventaja en las "
        "pruebas de Sabiduría (Percepción o Supervivencia) para encontrarla. Si cae a 0 puntos de golpe antes de "
        "que termine el conjuro, puedes usar una acción adicional para pasar la marca a otra criatura que veas "
        "dentro del alcance.\n\n"
        "**Espacio de nivel superior.** Tu concentración puede durar hasta 8 horas con un espacio de nivel 3 o 4, "
        "y hasta 24 horas con uno de nivel 5 o superior."),
    "identify": (
        "Choose one object that you touch throughout the casting. If it is magical, you learn its properties and "
        "how to use them, whether it needs attunement, how many charges it has, which spells are affecting it, and "
        "which spell created it, if any.\n\n"
        "If you touch a creature throughout the casting instead, you learn which spells are currently affecting it.",
        "Выберите предмет, которого касаетесь всё время накладывания. Если он магический, вы узнаёте его свойства "
        "и как ими пользоваться, требует ли он настройки, сколько у него зарядов, какие заклинания на него "
        "действуют и каким заклинанием он создан, если это так.\n\n"
        "Если вместо этого вы касаетесь существа, вы узнаёте, какие заклинания на него сейчас действуют.",
        "Elige un objeto que toques durante todo el lanzamiento. Si es mágico, averiguas sus propiedades y cómo "
        "usarlas, si requiere sintonización, cuántas cargas tiene, qué conjuros le afectan y qué conjuro lo creó, "
        "si es el caso.\n\n"
        "Si en cambio tocas a una criatura durante todo el lanzamiento, averiguas qué conjuros le afectan ahora."),
    "illusory_script": (
        "You write on parchment, paper or similar material and cloak the writing in an illusion for the duration. "
        "To you and the creatures you name when casting, it reads normally in your hand. To everyone else it looks "
        "like an unknown or magical script, or, if you choose, like a wholly different message in another hand and "
        "in a language you know.\n\n"
        "If the spell is dispelled, both the real writing and the illusion vanish. A creature with Truesight can "
        "read the hidden message.",
        "Вы пишете на пергаменте, бумаге или похожем материале и скрываете текст иллюзией на время действия "
        "заклинания. Для вас и существ, названных при накладывании, он читается как обычно, вашим почерком. Для "
        "остальных он выглядит как неизвестное или магическое письмо либо, если хотите, как совсем другое "
        "послание, другим почерком и на известном вам языке.\n\n"
        "Если заклинание рассеяно, исчезают и настоящий текст, и иллюзия. Существо с истинным зрением может "
        "прочесть скрытое послание.",
        "Escribes sobre pergamino, papel u otro material similar y ocultas el texto con una ilusión mientras dure "
        "el conjuro. Para ti y las criaturas que designes al lanzarlo se lee con normalidad, con tu letra. Para los "
        "demás parece una escritura desconocida o mágica o, si quieres, un mensaje completamente distinto, con otra "
        "letra y en un idioma que conozcas.\n\n"
        "Si el conjuro se disipa, desaparecen tanto el texto real como la ilusión. Una criatura con visión "
        "verdadera puede leer el mensaje oculto."),
    "inflict_wounds": (
        "A creature you touch makes a Constitution saving throw, taking 2d10 necrotic damage on a failure or half "
        "as much on a success.\n\n"
        "**Using a Higher-Level Spell Slot.** The damage increases by 1d10 for each slot level above 1.",
        "Существо, которого вы касаетесь, совершает спасбросок Телосложения и получает 2к10 урона некротической "
        "энергией при провале или половину при успехе.\n\n"
        "**Ячейка выше.** Урон увеличивается на 1к10 за каждый уровень ячейки выше 1-го.",
        "Una criatura que tocas hace una tirada de salvación de Constitución y recibe 2d10 de daño necrótico si "
        "falla o la mitad si la supera.\n\n"
        "**Espacio de nivel superior.** El daño aumenta en 1d10 por cada nivel del espacio por encima de 1."),
    "jump": (
        "You touch a willing creature. Once on each of its turns until the spell ends, it can jump up to 30 feet "
        "by spending 10 feet of movement.\n\n"
        "**Using a Higher-Level Spell Slot.** You can target one more creature for each slot level above 1.",
        "Вы касаетесь согласного существа. Пока заклинание действует, один раз в каждый свой ход оно может "
        "прыгнуть на расстояние до 30 футов, потратив 10 футов перемещения.\n\n"
        "**Ячейка выше.** За каждый уровень ячейки выше 1-го вы можете выбрать ещё одно существо.",
        "Tocas a una criatura voluntaria. Una vez en cada uno de sus turnos hasta que el conjuro termine, puede "
        "saltar hasta 30 pies gastando 10 pies de movimiento.\n\n"
        "**Espacio de nivel superior.** Puedes elegir una criatura más por cada nivel del espacio por encima de 1."),
    "longstrider": (
        "A creature you touch has its speed increased by 10 feet until the spell ends.\n\n"
        "**Using a Higher-Level Spell Slot.** You can target one more creature for each slot level above 1.",
        "Скорость существа, которого вы касаетесь, увеличивается на 10 футов, пока действует заклинание.\n\n"
        "**Ячейка выше.** За каждый уровень ячейки выше 1-го вы можете выбрать ещё одно существо.",
        "La velocidad de una criatura que tocas aumenta en 10 pies hasta que el conjuro termine.\n\n"
        "**Espacio de nivel superior.** Puedes elegir una criatura más por cada nivel del espacio por encima de 1."),
    "mage_armor": (
        "You touch a willing creature that is not wearing armour. Until the spell ends, its base Armor Class is "
        "13 + its Dexterity modifier. The spell ends early if the creature puts on armour.",
        "Вы касаетесь согласного существа без доспехов. Пока заклинание действует, его базовый КД равен 13 + "
        "модификатор Ловкости. Заклинание оканчивается досрочно, если существо надевает доспех.",
        "Tocas a una criatura voluntaria que no lleve armadura. Hasta que el conjuro termine, su CA base es 13 + "
        "su modificador de Destreza. El conjuro termina antes si la criatura se pone una armadura."),
    "magic_missile": (
        "Three darts of force fly out. Each strikes a creature of your choice that you can see within range, "
        "dealing 1d4 + 1 force damage; they all strike at once, at one target or several (3d4 + 3 if all hit one "
        "creature). The darts never miss.\n\n"
        "**Using a Higher-Level Spell Slot.** You create one more dart for each slot level above 1.",
        "Вылетают три дротика силового поля. Каждый поражает выбранное вами видимое существо в пределах дистанции "
        "и наносит 1к4 + 1 урона силовым полем; они попадают одновременно, в одну цель или в несколько (3к4 + 3, "
        "если все в одно существо). Дротики не промахиваются.\n\n"
        "**Ячейка выше.** За каждый уровень ячейки выше 1-го появляется ещё один дротик.",
        "Salen tres dardos de fuerza. Cada uno alcanza a una criatura que elijas y veas dentro del alcance, e "
        "inflige 1d4 + 1 de daño de fuerza; impactan a la vez, en un objetivo o en varios (3d4 + 3 si todos van a "
        "la misma criatura). Los dardos nunca fallan.\n\n"
        "**Espacio de nivel superior.** Creas un dardo más por cada nivel del espacio por encima de 1."),
    "protection_from_evil_and_good": (
        "Until the spell ends, a willing creature you touch is protected from aberrations, celestials, elementals, "
        "fey, fiends and undead. Such creatures have disadvantage on attack rolls against it, and they cannot "
        "possess it or give it the Charmed or Frightened condition. If it is already possessed, charmed or "
        "frightened by one of them, it has advantage on any new saving throw against that effect.",
        "Пока заклинание действует, согласное существо, которого вы касаетесь, защищено от аберраций, небожителей, "
        "элементалей, фей, исчадий и нежити. Такие существа совершают броски атаки по нему с помехой и не могут "
        "вселиться в него или наложить на него состояния «очарованный» и «испуганный». Если оно уже одержимо, "
        "очаровано или испугано одним из них, оно совершает новые спасброски от этого эффекта с преимуществом.",
        "Hasta que el conjuro termine, una criatura voluntaria que tocas está protegida contra aberraciones, "
        "celestiales, elementales, feéricos, infernales y muertos vivientes. Esas criaturas tienen desventaja en "
        "las tiradas de ataque contra ella y no pueden poseerla ni dejarla hechizada o asustada. Si ya está poseída, "
        "hechizada o asustada por una de ellas, tiene ventaja en cualquier nueva tirada de salvación contra ese efecto."),
    "purify_food_and_drink": (
        "All nonmagical food and drink in a 5-foot-radius sphere centred on a point within range is cleansed of "
        "poison and rot.",
        "Вся немагическая еда и питьё в сфере радиусом 5 футов с центром в точке в пределах дистанции очищаются "
        "от яда и гнили.",
        "Toda la comida y bebida no mágica de una esfera de 5 pies de radio centrada en un punto dentro del "
        "alcance queda libre de veneno y podredumbre."),
    "sanctuary": (
        "You ward a creature within range. Until the spell ends, any creature that targets it with an attack roll "
        "or a damaging spell first makes a Wisdom saving throw; on a failure it must pick a new target or lose the "
        "attack or spell. The ward does not protect against areas of effect. The spell ends if the warded creature "
        "makes an attack roll, casts a spell or deals damage.",
        "Вы защищаете существо в пределах дистанции. Пока заклинание действует, любое существо, выбирающее его "
        "целью броска атаки или заклинания, наносящего урон, сначала совершает спасбросок Мудрости; при провале оно "
        "должно выбрать другую цель или теряет атаку или заклинание. От эффектов по площади защита не спасает. "
        "Заклинание оканчивается, если защищённое существо совершает бросок атаки, накладывает заклинание или "
        "наносит урон.",
        "Proteges a una criatura dentro del alcance. Hasta que el conjuro termine, cualquier criatura que la elija "
        "como objetivo de una tirada de ataque o de un conjuro dañino hace antes una tirada de salvación de "
        "Sabiduría; si falla, debe elegir otro objetivo o pierde el ataque o el conjuro. La protección no sirve "
        "contra efectos de área. El conjuro termina si la criatura protegida hace una tirada de ataque, lanza un "
        "conjuro o causa daño."),
    "shield": (
        "Cast when an attack roll hits you or you are targeted by Magic Missile. Until the start of your next turn "
        "you have a +5 bonus to Armor Class, including against the triggering attack, and you take no damage from "
        "Magic Missile.",
        "Накладывается, когда по вам попадает бросок атаки или вас выбирают целью «Волшебной стрелы». До начала "
        "вашего следующего хода вы получаете бонус +5 к КД, в том числе против вызвавшей атаки, и не получаете "
        "урона от «Волшебной стрелы».",
        "Se lanza cuando te impacta una tirada de ataque o eres objetivo de Proyectil mágico. Hasta el inicio de tu "
        "siguiente turno tienes un bonificador de +5 a la CA, también contra el ataque que lo provocó, y no recibes "
        "daño de Proyectil mágico."),
    "shield_of_faith": (
        "A creature of your choice within range gains a +2 bonus to Armor Class until the spell ends.",
        "Выбранное вами существо в пределах дистанции получает бонус +2 к КД, пока действует заклинание.",
        "Una criatura que elijas dentro del alcance obtiene un bonificador de +2 a la CA hasta que el conjuro termine."),
    "silent_image": (
        "You create a purely visual image of an object, a creature or another visible phenomenon, no larger than a "
        "15-foot cube, at a spot within range. It has no sound, smell or other sensory effect. As a Magic action "
        "you can move it anywhere within range and change its look so the movement seems natural.\n\n"
        "Physical contact reveals the illusion, since things pass through it. A creature that takes the Study "
        "action to examine it recognises it with a successful Intelligence (Investigation) check against your "
        "spell save DC, and then sees through it.",
        "Вы создаёте в точке в пределах дистанции чисто зрительный образ предмета, существа или другого видимого "
        "явления не больше куба с ребром 15 футов. У него нет звука, запаха и других ощущений. Действием «Магия» "
        "вы перемещаете его в любое место в пределах дистанции, меняя облик так, чтобы движение выглядело "
        "естественно.\n\n"
        "Прикосновение выдаёт иллюзию, так как предметы проходят сквозь неё. Существо, изучающее её действием "
        "«Изучение», распознаёт её успешной проверкой Интеллекта (Анализ) против Сл ваших заклинаний и после этого "
        "видит сквозь неё.",
        "Creas en un punto dentro del alcance una imagen puramente visual de un objeto, una criatura u otro "
        "fenómeno visible, que quepa en un cubo de 15 pies. No tiene sonido, olor ni otro efecto sensorial. Con "
        "una acción de Magia puedes moverla a cualquier punto dentro del alcance y cambiar su aspecto para que el "
        "movimiento parezca natural.\n\n"
        "El contacto físico delata la ilusión, porque las cosas la atraviesan. Una criatura que use la acción de "
        "Estudiar para examinarla la descubre con una prueba de Inteligencia (Investigación) superada contra la CD "
        "de salvación de tus conjuros, y a partir de entonces ve a través de ella."),
    "sleep": (
        "Each creature of your choice in a 5-foot-radius sphere centred on a point within range makes a Wisdom "
        "saving throw or has the Incapacitated condition until the end of its next turn, when it repeats the save. "
        "If it fails again, it has the Unconscious condition until the spell ends.\n\n"
        "The spell ends for a creature if it takes damage or someone within 5 feet of it takes an action to shake "
        "it awake. Creatures that do not sleep, such as elves, and those immune to Exhaustion automatically succeed.",
        "Каждое выбранное вами существо в сфере радиусом 5 футов с центром в точке в пределах дистанции совершает "
        "спасбросок Мудрости или получает состояние «недееспособный» до конца своего следующего хода, после чего "
        "повторяет спасбросок. При повторном провале оно получает состояние «бессознательный» до окончания "
        "заклинания.\n\n"
        "Для существа заклинание оканчивается, если оно получает урон или кто-то в пределах 5 футов от него "
        "действием его растолкает. Существа, которые не спят (например эльфы), и существа с иммунитетом к истощению "
        "преуспевают автоматически.",
        "Cada criatura que elijas en una esfera de 5 pies de radio centrada en un punto dentro del alcance hace una "
        "tirada de salvación de Sabiduría o queda incapacitada hasta el final de su siguiente turno, momento en que "
        "repite la tirada. Si vuelve a fallar, queda inconsciente hasta que el conjuro termine.\n\n"
        "El conjuro termina para una criatura si recibe daño o si alguien a 5 pies o menos usa una acción para "
        "despertarla. Las criaturas que no duermen, como los elfos, y las inmunes al cansancio superan la tirada "
        "automáticamente."),
    "speak_with_animals": (
        "For the duration you can understand beasts and speak with them. Their knowledge is limited by their "
        "intelligence, but they can at least tell you about nearby places and monsters, including what they have "
        "perceived in the past day. The GM may let you persuade a beast to do you a small favour.",
        "Пока заклинание действует, вы понимаете зверей и можете говорить с ними. Их знания ограничены их "
        "интеллектом, но как минимум они расскажут о ближайших местах и чудовищах, включая то, что заметили за "
        "последний день. Мастер может позволить вам уговорить зверя оказать небольшую услугу.",
        "Mientras dure el conjuro puedes entender a las bestias y hablar con ellas. Lo que saben depende de su "
        "inteligencia, pero como mínimo pueden hablarte de lugares y monstruos cercanos, incluido lo que hayan "
        "percibido en el último día. El DM puede permitirte convencer a una bestia de que te haga un pequeño favor."),
    "tashas_hideous_laughter": (
        "A creature you can see within range makes a Wisdom saving throw. On a failure it has the Prone and "
        "Incapacitated conditions for the duration, laughs uncontrollably if it can, and cannot stand up.\n\n"
        "At the end of each of its turns, and each time it takes damage, it repeats the save, with advantage when "
        "damage causes it. On a success the spell ends.\n\n"
        "**Using a Higher-Level Spell Slot.** You can target one more creature for each slot level above 1.",
        "Видимое вами существо в пределах дистанции совершает спасбросок Мудрости. При провале оно получает "
        "состояния «сбитый с ног» и «недееспособный» на время действия заклинания, неудержимо хохочет, если "
        "способно, и не может встать.\n\n"
        "В конце каждого своего хода и каждый раз, получая урон, оно повторяет спасбросок, с преимуществом, если "
        "повод — урон. При успехе заклинание оканчивается.\n\n"
        "**Ячейка выше.** За каждый уровень ячейки выше 1-го вы можете выбрать ещё одно существо.",
        "Una criatura que veas dentro del alcance hace una tirada de salvación de Sabiduría. Si falla, queda "
        "derribada e incapacitada mientras dure el conjuro, se ríe sin control si puede y no puede levantarse.\n\n"
        "Al final de cada uno de sus turnos, y cada vez que recibe daño, repite la tirada, con ventaja si la "
        "provoca el daño. Si la supera, el conjuro termina.\n\n"
        "**Espacio de nivel superior.** Puedes elegir una criatura más por cada nivel del espacio por encima de 1."),
    "thunderwave": (
        "A wave of thunderous force sweeps out in a 15-foot cube from you. Each creature in it makes a "
        "Constitution saving throw. On a failure it takes 2d8 thunder damage and is pushed 10 feet away from you; "
        "on a success it takes half damage and is not pushed. Loose objects wholly inside the cube are pushed "
        "10 feet away, and the boom is audible up to 300 feet away.\n\n"
        "**Using a Higher-Level Spell Slot.** The damage increases by 1d8 for each slot level above 1.",
        "От вас расходится громовая волна, заполняя куб с ребром 15 футов. Каждое существо в нём совершает "
        "спасбросок Телосложения. При провале оно получает 2к8 урона звуком и отталкивается на 10 футов от вас; "
        "при успехе получает половину урона и остаётся на месте. Незакреплённые предметы целиком в кубе "
        "отлетают на 10 футов, а грохот слышен на 300 футов.\n\n"
        "**Ячейка выше.** Урон увеличивается на 1к8 за каждый уровень ячейки выше 1-го.",
        "Una onda atronadora sale de ti y llena un cubo de 15 pies. Cada criatura del cubo hace una tirada de "
        "salvación de Constitución. Si falla, recibe 2d8 de daño de trueno y es empujada 10 pies lejos de ti; si "
        "la supera, recibe la mitad y no es empujada. Los objetos sueltos que estén por completo en el cubo salen "
        "despedidos 10 pies, y el estruendo se oye a 300 pies.\n\n"
        "**Espacio de nivel superior.** El daño aumenta en 1d8 por cada nivel del espacio por encima de 1."),
    "unseen_servant": (
        "An invisible, mindless, shapeless Medium force appears on the ground within range. It has AC 10, 1 hit "
        "point and Strength 2, and it cannot attack; at 0 hit points the spell ends.\n\n"
        "Once on each of your turns, as a bonus action, you can command it to move up to 15 feet and interact with "
        "an object. It does simple chores a servant could do, such as fetching, cleaning, folding clothes, lighting "
        "fires or serving food, and keeps at a task until it is done. If you order it more than 60 feet away from "
        "you, the spell ends.\n\n"
        "**Using a Higher-Level Spell Slot.** You create one more servant for each slot level above 1.",
        "На земле в пределах дистанции появляется невидимая, бездумная и бесформенная сила Среднего размера. У неё "
        "КД 10, 1 хит и Сила 2, атаковать она не может; при 0 хитов заклинание оканчивается.\n\n"
        "Один раз в каждый свой ход бонусным действием вы можете приказать ей переместиться на расстояние до "
        "15 футов и взаимодействовать с предметом. Она выполняет простую работу слуги: приносит вещи, убирает, "
        "складывает одежду, разводит огонь, подаёт еду, — и делает её до конца. Если вы отправляете её дальше "
        "60 футов от себя, заклинание оканчивается.\n\n"
        "**Ячейка выше.** За каждый уровень ячейки выше 1-го появляется ещё один слуга.",
        "Aparece en el suelo, dentro del alcance, una fuerza Mediana invisible, sin mente ni forma. Tiene CA 10, "
        "1 punto de golpe y Fuerza 2, y no puede atacar; a 0 puntos de golpe el conjuro termina.\n\n"
        "Una vez en cada uno de tus turnos, con una acción adicional, puedes ordenarle que se mueva hasta 15 pies e "
        "interactúe con un objeto. Hace tareas sencillas de sirviente, como traer cosas, limpiar, doblar ropa, "
        "encender fuegos o servir comida, y sigue hasta terminarlas. Si la mandas a más de 60 pies de ti, el "
        "conjuro termina.\n\n"
        "**Espacio de nivel superior.** Creas un sirviente más por cada nivel del espacio por encima de 1."),
    "aid": (
        "Choose up to three creatures within range. For the duration, each one's hit point maximum and current hit "
        "points increase by 5.\n\n"
        "**Using a Higher-Level Spell Slot.** The increase grows by 5 for each slot level above 2.",
        "Выберите до трёх существ в пределах дистанции. Пока заклинание действует, максимум хитов и текущие хиты "
        "каждого увеличиваются на 5.\n\n"
        "**Ячейка выше.** Прибавка растёт ещё на 5 за каждый уровень ячейки выше 2-го.",
        "Elige hasta tres criaturas dentro del alcance. Mientras dure el conjuro, los puntos de golpe máximos y "
        "actuales de cada una aumentan en 5.\n\n"
        "**Espacio de nivel superior.** El aumento crece en 5 por cada nivel del espacio por encima de 2."),
    "alter_self": (
        "You reshape your body, choosing one option below. Until the spell ends, you can take a Magic action to "
        "swap it for another.\n\n"
        "- **Aquatic adaptation.** You grow gills and webbed fingers: you breathe underwater and gain a swim speed "
        "equal to your speed.\n"
        "- **Change appearance.** You change your height, weight, face, voice, hair, colouring and other features, "
        "even to look like another species, but not your size or basic shape; your statistics stay the same. You "
        "can change again with a Magic action.\n"
        "- **Natural weapons.** You grow claws (slashing), fangs or horns (piercing) or hooves (bludgeoning). Your "
        "Unarmed Strikes with them deal 1d6 damage of that type and use your spellcasting ability modifier instead "
        "of Strength for attack and damage rolls.",
        "Вы меняете своё тело, выбирая один вариант ниже. Пока заклинание действует, действием «Магия» его можно "
        "сменить на другой.\n\n"
        "- **Водная адаптация.** У вас появляются жабры и перепонки: вы дышите под водой и получаете скорость "
        "плавания, равную вашей скорости.\n"
        "- **Смена облика.** Вы меняете рост, вес, лицо, голос, волосы, окраску и другие черты, даже до вида "
        "другого народа, но не размер и не общее строение; ваши параметры не меняются. Облик можно снова сменить "
        "действием «Магия».\n"
        "- **Природное оружие.** У вас вырастают когти (рубящий урон), клыки или рога (колющий) либо копыта "
        "(дробящий). Безоружные удары ими наносят 1к6 урона этого вида, а для бросков атаки и урона вы используете "
        "модификатор заклинательной характеристики вместо Силы.",
        "Transformas tu cuerpo eligiendo una opción de abajo. Hasta que el conjuro termine, puedes cambiarla por "
        "otra con una acción de Magia.\n\n"
        "- **Adaptación acuática.** Te salen branquias y membranas entre los dedos: respiras bajo el agua y obtienes "
        "una velocidad nadando igual a tu velocidad.\n"
        "- **Cambio de aspecto.** Cambias tu estatura, peso, rostro, voz, pelo, color y otros rasgos, incluso para "
        "parecer de otra especie, pero no tu tamaño ni tu forma básica; tus estadísticas no cambian. Puedes volver "
        "a cambiar con una acción de Magia.\n"
        "- **Armas naturales.** Te crecen garras (cortante), colmillos o cuernos (perforante) o pezuñas "
        "(contundente). Tus ataques sin armas con ellas infligen 1d6 de daño de ese tipo y usan tu modificador de "
        "aptitud mágica en lugar de la Fuerza para las tiradas de ataque y de daño."),
    "arcane_lock": (
        "You touch a closed door, window, gate, container or hatch and lock it magically until the spell is "
        "dispelled. You and the creatures you name can open it normally; you can also set a password that, spoken "
        "within 5 feet, suppresses the spell for 1 minute. Otherwise it stays shut until broken, or until the spell "
        "is dispelled or suppressed; Knock suppresses it for 10 minutes.\n\n"
        "While locked, the DC to break the object or pick its locks rises by 10.",
        "Вы касаетесь закрытой двери, окна, ворот, ёмкости или люка и запираете их магией, пока заклинание не "
        "рассеют. Вы и названные вами существа открываете их как обычно; можно также задать пароль, который, "
        "произнесённый в пределах 5 футов, подавляет заклинание на 1 минуту. Иначе предмет остаётся закрытым, "
        "пока его не сломают или заклинание не рассеют или не подавят; «Открывание» подавляет его на 10 минут.\n\n"
        "Пока предмет заперт, Сл его взлома или вскрытия его замков увеличивается на 10.",
        "Tocas una puerta, ventana, verja, recipiente o trampilla cerrados y los cierras mágicamente hasta que el "
        "conjuro se disipe. Tú y las criaturas que designes lo abrís con normalidad; también puedes fijar una "
        "contraseña que, dicha a 5 pies o menos, suprime el conjuro durante 1 minuto. Si no, sigue cerrado hasta "
        "que se rompa o el conjuro se disipe o suprima; Apertura lo suprime durante 10 minutos.\n\n"
        "Mientras esté cerrado, la CD para romper el objeto o forzar sus cerraduras aumenta en 10."),
    "augury": (
        "You receive an omen about the results of a course of action you plan to take within the next 30 minutes. "
        "The GM picks one answer:\n\n"
        "- **Weal** for good results.\n"
        "- **Woe** for bad results.\n"
        "- **Weal and woe** for both.\n"
        "- **Indifference** for neither.\n\n"
        "The omen does not foresee later changes of circumstance. Each casting after the first before you finish a "
        "Long Rest has a cumulative 25 percent chance of getting no answer.",
        "Вы получаете знамение о последствиях действия, которое собираетесь совершить в ближайшие 30 минут. "
        "Мастер выбирает ответ:\n\n"
        "- **Благо** — к хорошему.\n"
        "- **Горе** — к плохому.\n"
        "- **Благо и горе** — и то и другое.\n"
        "- **Ничего** — ни то ни другое.\n\n"
        "Знамение не учитывает последующих перемен обстоятельств. Каждое накладывание после первого до окончания "
        "долгого отдыха имеет суммарный шанс 25 процентов остаться без ответа.",
        "Recibes un augurio sobre el resultado de algo que piensas hacer en los próximos 30 minutos. El DM elige "
        "una respuesta:\n\n"
        "- **Bien** si el resultado será bueno.\n"
        "- **Mal** si será malo.\n"
        "- **Bien y mal** si será ambas cosas.\n"
        "- **Indiferencia** si no será ninguna.\n\n"
        "El augurio no prevé cambios posteriores de las circunstancias. Cada lanzamiento tras el primero antes de "
        "terminar un descanso largo tiene una probabilidad acumulativa del 25 por ciento de no obtener respuesta."),
    "barkskin": (
        "A willing creature you touch gets bark-like skin: until the spell ends, its Armor Class is 17 if it "
        "would otherwise be lower.",
        "Согласное существо, которого вы касаетесь, покрывается корой: пока заклинание действует, его КД равен 17, "
        "если иначе он был бы ниже.",
        "La piel de una criatura voluntaria que tocas se vuelve como corteza: hasta que el conjuro termine, su CA "
        "es 17 si de otro modo fuera menor."),
    "blindness_deafness": (
        "A creature you can see within range makes a Constitution saving throw. On a failure it has the Blinded or "
        "Deafened condition (your choice) for the duration. At the end of each of its turns it repeats the save, "
        "ending the spell on itself on a success.\n\n"
        "**Using a Higher-Level Spell Slot.** You can target one more creature for each slot level above 2.",
        "Видимое вами существо в пределах дистанции совершает спасбросок Телосложения. При провале оно получает "
        "состояние «ослеплённый» или «оглохший» (на ваш выбор) на время действия заклинания. В конце каждого "
        "своего хода оно повторяет спасбросок и при успехе избавляется от заклинания.\n\n"
        "**Ячейка выше.** За каждый уровень ячейки выше 2-го вы можете выбрать ещё одно существо.",
        "Una criatura que veas dentro del alcance hace una tirada de salvación de Constitución. Si falla, queda "
        "cegada o ensordecida (a tu elección) mientras dure el conjuro. Al final de cada uno de sus turnos repite "
        "la tirada y, si la supera, el conjuro termina para ella.\n\n"
        "**Espacio de nivel superior.** Puedes elegir una criatura más por cada nivel del espacio por encima de 2."),
    "blur": (
        "Your body becomes blurred. Until the spell ends, creatures have disadvantage on attack rolls against you. "
        "An attacker that perceives you with Blindsight or Truesight is unaffected.",
        "Ваши очертания расплываются. Пока заклинание действует, существа совершают броски атаки по вам с помехой. "
        "Атакующий, который воспринимает вас слепым или истинным зрением, не подвержен этому.",
        "Tu cuerpo se vuelve borroso. Hasta que el conjuro termine, las criaturas tienen desventaja en las tiradas "
        "de ataque contra ti. No afecta a un atacante que te perciba con vista ciega o visión verdadera."),
    "calm_emotions": (
        "Each humanoid in a 20-foot-radius sphere centred on a point within range makes a Charisma saving throw; "
        "a creature can choose to fail. On a failure, choose one effect for the duration:\n\n"
        "- Any effect giving it the Charmed or Frightened condition is suppressed; it resumes when the spell ends "
        "if its duration has not run out.\n"
        "- It becomes indifferent toward creatures of your choice it is hostile to. This ends if it takes damage "
        "or sees its allies take damage; when the spell ends it is hostile again unless the GM rules otherwise.",
        "Каждый гуманоид в сфере радиусом 20 футов с центром в точке в пределах дистанции совершает спасбросок "
        "Харизмы; существо может провалить его добровольно. При провале выберите эффект на время действия "
        "заклинания:\n\n"
        "- Подавляется любой эффект, дающий ему состояние «очарованный» или «испуганный»; когда заклинание "
        "оканчивается, эффект возобновляется, если его срок не истёк.\n"
        "- Оно становится безразличным к выбранным вами существам, к которым враждебно. Это прекращается, если оно "
        "получает урон или видит, как урон получают его союзники; когда заклинание оканчивается, оно снова враждебно, если Мастер не решит иначе.",
        "Cada humanoide de una esfera de 20 pies de radio centrada en un punto dentro del alcance hace una tirada "
        "de salvación de Carisma; una criatura puede fallarla a propósito. Si falla, elige un efecto mientras dure "
        "el conjuro:\n\n"
        "- Se suprime cualquier efecto que la deje hechizada o asustada; se reanuda al terminar el conjuro si su "
        "duración no ha acabado.\n"
        "- Se vuelve indiferente hacia las criaturas que elijas y que le son hostiles. Esto acaba si recibe daño "
        "o ve que sus aliados lo reciben; al terminar el conjuro vuelve a ser hostil, salvo que el DM decida otra cosa."),
    "darkness": (
        "Magical darkness fills a 15-foot-radius sphere centred on a point within range for the duration. "
        "Alternatively, you cast it on an object no one is wearing or carrying, and the darkness fills a 15-foot "
        "emanation around it; covering the object with something opaque blocks the darkness.\n\n"
        "Darkvision cannot see through it and nonmagical light cannot light it. Where it overlaps light created by "
        "a spell of level 2 or lower, that spell is dispelled.",
        "Магическая тьма заполняет сферу радиусом 15 футов с центром в точке в пределах дистанции, пока действует "
        "заклинание. Вместо этого можно наложить его на предмет, который никто не носит и не несёт: тьма заполняет "
        "область в 15 футов вокруг него, а непрозрачное покрытие предмета её загораживает.\n\n"
        "Тёмное зрение сквозь неё не видит, немагический свет её не освещает. Если она перекрывает свет, "
        "созданный заклинанием 2-го уровня или ниже, то заклинание рассеивается.",
        "Una oscuridad mágica llena una esfera de 15 pies de radio centrada en un punto dentro del alcance mientras "
        "dure el conjuro. También puedes lanzarlo sobre un objeto que nadie lleve puesto ni cargue: la oscuridad "
        "llena una emanación de 15 pies a su alrededor, y cubrir el objeto con algo opaco la tapa.\n\n"
        "La visión en la oscuridad no la atraviesa y la luz no mágica no la ilumina. Si se solapa con luz creada por "
        "un conjuro de nivel 2 o inferior, ese conjuro se disipa."),
    "darkvision": (
        "A willing creature you touch gains darkvision with a range of 150 feet until the spell ends.",
        "Согласное существо, которого вы касаетесь, получает тёмное зрение в радиусе 150 футов, пока действует "
        "заклинание.",
        "Una criatura voluntaria que tocas obtiene visión en la oscuridad de 150 pies hasta que el conjuro termine."),
    "enhance_ability": (
        "You touch a creature and choose Strength, Dexterity, Constitution, Intelligence, Wisdom or Charisma. "
        "Until the spell ends, it has advantage on ability checks using that ability.\n\n"
        "**Using a Higher-Level Spell Slot.** You can target one more creature for each slot level above 2.",
        "Вы касаетесь существа и выбираете Силу, Ловкость, Телосложение, Интеллект, Мудрость или Харизму. Пока "
        "заклинание действует, оно совершает проверки этой характеристики с преимуществом.\n\n"
        "**Ячейка выше.** За каждый уровень ячейки выше 2-го вы можете выбрать ещё одно существо.",
        "Tocas a una criatura y eliges Fuerza, Destreza, Constitución, Inteligencia, Sabiduría o Carisma. Hasta "
        "que el conjuro termine, tiene ventaja en las pruebas de esa característica.\n\n"
        "**Espacio de nivel superior.** Puedes elegir una criatura más por cada nivel del espacio por encima de 2."),
    "enlarge_reduce": (
        "Choose a creature, or an object no one is wearing or carrying, that you can see within range. An "
        "unwilling creature makes a Constitution saving throw and is unaffected on a success. Its gear changes size "
        "with it; dropped items, and thrown weapons or ammunition after they hit or miss, return to normal size.\n\n"
        "- **Enlarge.** Its size grows by one category (Medium to Large, for example). It has advantage on Strength "
        "checks and Strength saving throws, and its attacks with enlarged weapons or Unarmed Strikes deal an extra "
        "1d4 damage.\n"
        "- **Reduce.** Its size shrinks by one category. It has disadvantage on Strength checks and Strength saving "
        "throws, and its attacks with reduced weapons or Unarmed Strikes deal 1d4 less damage (minimum 1).",
        "Выберите видимое вами существо или предмет, который никто не носит и не несёт, в пределах дистанции. "
        "Несогласное существо совершает спасбросок Телосложения и при успехе не подвергается эффекту. Снаряжение "
        "меняет размер вместе с целью; брошенные вещи, а метательное оружие и боеприпасы после попадания или "
        "промаха, возвращаются к обычному размеру.\n\n"
        "- **Увеличение.** Размер цели растёт на одну категорию (например со Среднего до Большого). Она совершает "
        "проверки Силы и спасброски Силы с преимуществом, а её атаки увеличенным оружием или безоружные удары "
        "наносят дополнительно 1к4 урона.\n"
        "- **Уменьшение.** Размер цели уменьшается на одну категорию. Она совершает проверки Силы и спасброски Силы "
        "с помехой, а её атаки уменьшенным оружием или безоружные удары наносят на 1к4 урона меньше (минимум 1).",
        "Elige una criatura, o un objeto que nadie lleve puesto ni cargue, que veas dentro del alcance. Una criatura "
        "reacia hace una tirada de salvación de Constitución y, si la supera, no le afecta. Su equipo cambia de "
        "tamaño con ella; lo que suelta, y las armas arrojadizas o la munición tras impactar o fallar, recuperan su "
        "tamaño normal.\n\n"
        "- **Agrandar.** Su tamaño aumenta una categoría (de Mediano a Grande, por ejemplo). Tiene ventaja en las "
        "pruebas y tiradas de salvación de Fuerza, y sus ataques con armas agrandadas o sus ataques sin armas "
        "infligen 1d4 de daño adicional.\n"
        "- **Reducir.** Su tamaño disminuye una categoría. Tiene desventaja en las pruebas y tiradas de salvación de "
        "Fuerza, y sus ataques con armas reducidas o sus ataques sin armas infligen 1d4 de daño menos (mínimo 1)."),
    "flaming_sphere": (
        "A 5-foot-diameter sphere of fire appears in an unoccupied space on the ground within range for the "
        "duration. It sheds bright light in a 20-foot radius and dim light for another 20 feet, and sets fire to "
        "flammable objects no one is wearing or carrying.\n\n"
        "Any creature that ends its turn within 5 feet of the sphere makes a Dexterity saving throw, taking 2d6 "
        "fire damage on a failure or half as much on a success. As a bonus action you can roll the sphere up to "
        "30 feet; if it rolls into a creature's space, that creature makes the save and the sphere stops for the turn.\n\n"
        "**Using a Higher-Level Spell Slot.** The damage increases by 1d6 for each slot level above 2.",
        "В свободном пространстве на земле в пределах дистанции появляется огненная сфера диаметром 5 футов и "
        "держится, пока действует заклинание. Она даёт яркий свет радиусом 20 футов и тусклый ещё на 20 футов и "
        "поджигает горючие предметы, которые никто не носит и не несёт.\n\n"
        "Существо, оканчивающее ход в пределах 5 футов от сферы, совершает спасбросок Ловкости и получает 2к6 урона "
        "огнём при провале или половину при успехе. Бонусным действием вы катите сферу на расстояние до 30 футов; "
        "если она вкатывается в пространство существа, то существо совершает спасбросок, а сфера в этом ходу "
        "останавливается.\n\n"
        "**Ячейка выше.** Урон увеличивается на 1к6 за каждый уровень ячейки выше 2-го.",
        "Una esfera de fuego de 5 pies de diámetro aparece en un espacio libre del suelo dentro del alcance "
        "mientras dure el conjuro. Emite luz brillante en un radio de 20 pies y luz tenue 20 pies más allá, y "
        "prende los objetos inflamables que nadie lleve puestos ni cargue.\n\n"
        "Toda criatura que termine su turno a 5 pies o menos de la esfera hace una tirada de salvación de Destreza "
        "y recibe 2d6 de daño de fuego si falla o la mitad si la supera. Con una acción adicional puedes hacerla "
        "rodar hasta 30 pies; si entra en el espacio de una criatura, esta hace la tirada y la esfera se detiene "
        "ese turno.\n\n"
        "**Espacio de nivel superior.** El daño aumenta en 1d6 por cada nivel del espacio por encima de 2."),
    "gust_of_wind": (
        "A line of strong wind 60 feet long and 10 feet wide blows from you in a direction you choose for the "
        "duration. Each creature in the line, and each one that ends its turn there, makes a Strength saving throw "
        "or is pushed 15 feet away from you along the line. Moving toward you inside the line costs 2 feet of "
        "movement per foot.\n\n"
        "The wind disperses gas and vapour and puts out candles and similar unprotected flames; protected flames "
        "such as lanterns have a 50 percent chance to go out. As a bonus action on later turns you can change the "
        "wind's direction.",
        "Из вас вырывается линия сильного ветра длиной 60 футов и шириной 10 футов в выбранном направлении и дует, "
        "пока действует заклинание. Каждое существо в линии, а также оканчивающее в ней ход, совершает спасбросок "
        "Силы или отталкивается вдоль линии на 15 футов от вас. Движение к вам внутри линии стоит 2 фута "
        "перемещения за каждый фут.\n\n"
        "Ветер разгоняет газ и пар и гасит свечи и подобное незащищённое пламя; защищённое пламя, например в "
        "фонарях, гаснет с шансом 50 процентов. Бонусным действием в последующие ходы вы можете сменить направление ветра.",
        "Una línea de viento fuerte de 60 pies de largo y 10 de ancho sale de ti en la dirección que elijas mientras "
        "dure el conjuro. Cada criatura de la línea, y cada una que termine allí su turno, hace una tirada de "
        "salvación de Fuerza o es empujada 15 pies lejos de ti a lo largo de la línea. Moverse hacia ti dentro de la "
        "línea cuesta 2 pies de movimiento por cada pie.\n\n"
        "El viento dispersa gases y vapores y apaga velas y llamas desprotegidas similares; las protegidas, como las "
        "de un farol, tienen un 50 por ciento de probabilidad de apagarse. Con una acción adicional en turnos "
        "posteriores puedes cambiar la dirección del viento."),
    "heat_metal": (
        "Choose a manufactured metal object you can see within range, such as a metal weapon or a suit of Medium "
        "or Heavy metal armour. It glows red-hot, and any creature in physical contact with it takes 2d8 fire "
        "damage. Until the spell ends, you can take a bonus action on each later turn to deal this damage again "
        "if the object is within range.\n\n"
        "A creature holding or wearing the object that takes this damage makes a Constitution saving throw or drops "
        "it if it can. If it does not drop it, it has disadvantage on attack rolls and ability checks until the "
        "start of your next turn.\n\n"
        "**Using a Higher-Level Spell Slot.** The damage increases by 1d8 for each slot level above 2.",
        "Выберите видимый вами изготовленный металлический предмет в пределах дистанции, например металлическое "
        "оружие или средний или тяжёлый металлический доспех. Он раскаляется докрасна, и каждое существо, "
        "касающееся его, получает 2к8 урона огнём. Пока заклинание действует, в каждый последующий ход вы можете "
        "бонусным действием нанести этот урон снова, если предмет в пределах дистанции.\n\n"
        "Существо, которое держит или носит предмет и получает этот урон, совершает спасбросок Телосложения или "
        "бросает предмет, если может. Если оно его не бросает, то до начала вашего следующего хода совершает броски "
        "атаки и проверки характеристик с помехой.\n\n"
        "**Ячейка выше.** Урон увеличивается на 1к8 за каждый уровень ячейки выше 2-го.",
        "Elige un objeto de metal fabricado que veas dentro del alcance, como un arma de metal o una armadura "
        "metálica intermedia o pesada. Se pone al rojo vivo, y cualquier criatura en contacto físico con él recibe "
        "2d8 de daño de fuego. Hasta que el conjuro termine, puedes usar una acción adicional en cada turno "
        "posterior para volver a infligir ese daño si el objeto está dentro del alcance.\n\n"
        "Una criatura que sostiene o lleva el objeto y recibe este daño hace una tirada de salvación de "
        "Constitución o lo suelta si puede. Si no lo suelta, tiene desventaja en las tiradas de ataque y las pruebas "
        "de característica hasta el inicio de tu siguiente turno.\n\n"
        "**Espacio de nivel superior.** El daño aumenta en 1d8 por cada nivel del espacio por encima de 2."),
    "hold_person": (
        "A humanoid you can see within range makes a Wisdom saving throw or has the Paralyzed condition for the "
        "duration. At the end of each of its turns it repeats the save, ending the spell on itself on a success.\n\n"
        "**Using a Higher-Level Spell Slot.** You can target one more humanoid for each slot level above 2.",
        "Видимый вами гуманоид в пределах дистанции совершает спасбросок Мудрости или получает состояние "
        "«парализованный» на время действия заклинания. В конце каждого своего хода он повторяет спасбросок и при "
        "успехе избавляется от заклинания.\n\n"
        "**Ячейка выше.** За каждый уровень ячейки выше 2-го вы можете выбрать ещё одного гуманоида.",
        "Un humanoide que veas dentro del alcance hace una tirada de salvación de Sabiduría o queda paralizado "
        "mientras dure el conjuro. Al final de cada uno de sus turnos repite la tirada y, si la supera, el conjuro "
        "termina para él.\n\n"
        "**Espacio de nivel superior.** Puedes elegir un humanoide más por cada nivel del espacio por encima de 2."),
    "invisibility": (
        "A creature you touch has the Invisible condition until the spell ends, along with anything it wears or "
        "carries while it stays on its person. The spell ends early for the target right after it makes an attack "
        "roll, deals damage or casts a spell.\n\n"
        "**Using a Higher-Level Spell Slot.** You can target one more creature for each slot level above 2.",
        "Существо, которого вы касаетесь, получает состояние «невидимый», пока действует заклинание, вместе со "
        "всем, что носит и несёт, пока это при нём. Для цели заклинание оканчивается досрочно сразу после того, "
        "как она совершает бросок атаки, наносит урон или накладывает заклинание.\n\n"
        "**Ячейка выше.** За каждый уровень ячейки выше 2-го вы можете выбрать ещё одно существо.",
        "Una criatura que tocas queda invisible hasta que el conjuro termine, junto con lo que lleve puesto o cargue "
        "mientras siga encima de ella. El conjuro termina antes para el objetivo justo después de que haga una "
        "tirada de ataque, cause daño o lance un conjuro.\n\n"
        "**Espacio de nivel superior.** Puedes elegir una criatura más por cada nivel del espacio por encima de 2."),
    "knock": (
        "Choose an object you can see within range that bars access, such as a door, box, chest, manacles or "
        "padlock. If it is held shut by a mundane lock, or is stuck or barred, it becomes unlocked, unstuck or "
        "unbarred; with several locks, only one opens. If it is held by Arcane Lock, that spell is suppressed for "
        "10 minutes, during which the object opens and closes freely. The casting makes a loud knock audible up "
        "to 300 feet away.",
        "Выберите видимый вами предмет в пределах дистанции, преграждающий доступ: дверь, шкатулку, сундук, "
        "кандалы, висячий замок. Если он удерживается обычным замком, заклинило или заперт на засов, он "
        "отпирается, освобождается или отодвигается засов; если замков несколько, открывается один. Если он закрыт "
        "«Волшебным замком», то это заклинание подавляется на 10 минут, и всё это время предмет свободно "
        "открывается и закрывается. Накладывание сопровождается громким стуком, слышным на 300 футов.",
        "Elige un objeto que veas dentro del alcance y que impida el paso, como una puerta, una caja, un cofre, "
        "unos grilletes o un candado. Si lo cierra una cerradura corriente, está atascado o atrancado, queda "
        "abierto, desatascado o sin tranca; si tiene varias cerraduras, solo se abre una. Si lo cierra Cerradura "
        "arcana, ese conjuro se suprime durante 10 minutos, en los que el objeto se abre y cierra con libertad. Al "
        "lanzarlo suena un golpe fuerte audible a 300 pies."),
    "lesser_restoration": (
        "You touch a creature and end one condition on it: Blinded, Deafened, Paralyzed or Poisoned.",
        "Вы касаетесь существа и снимаете с него одно состояние: «ослеплённый», «оглохший», «парализованный» или "
        "«отравленный».",
        "Tocas a una criatura y le quitas un estado: cegado, ensordecido, paralizado o envenenado."),
    "levitate": (
        "One creature or loose object of your choice that you can see within range, weighing up to 500 pounds, "
        "rises up to 20 feet and hangs there for the duration. An unwilling creature that succeeds on a "
        "Constitution saving throw is unaffected.\n\n"
        "The target can move only by pushing or pulling against a fixed surface within reach, as if climbing. On "
        "your turn you can change its altitude by up to 20 feet up or down. When the spell ends, it floats gently "
        "to the ground.",
        "Выбранное вами видимое существо или незакреплённый предмет весом до 500 фунтов в пределах дистанции "
        "поднимается на высоту до 20 футов и висит там, пока действует заклинание. Несогласное существо "
        "совершает спасбросок Телосложения и при успехе не подвергается эффекту.\n\n"
        "Цель может перемещаться, только отталкиваясь от неподвижной поверхности в пределах досягаемости или "
        "подтягиваясь за неё, как при лазании. В свой ход вы можете изменить её высоту на расстояние до 20 футов "
        "вверх или вниз. Когда заклинание оканчивается, цель плавно опускается на землю.",
        "Una criatura u objeto suelto que elijas y veas dentro del alcance, de hasta 500 libras, se eleva hasta "
        "20 pies y queda suspendido mientras dure el conjuro. Una criatura reacia que supere una tirada de "
        "salvación de Constitución no se ve afectada.\n\n"
        "El objetivo solo puede moverse empujando o tirando de una superficie fija a su alcance, como si trepara. "
        "En tu turno puedes cambiar su altura hasta 20 pies hacia arriba o hacia abajo. Cuando el conjuro termina, "
        "desciende suavemente hasta el suelo."),
    "locate_object": (
        "Describe or name an object familiar to you. For the duration you sense the direction to it as long as it "
        "is within 1,000 feet of you, and whether it is moving and in which direction.\n\n"
        "You can seek a specific object only if you have seen it up close, within 30 feet, at least once; "
        "otherwise you find the nearest object of a given kind, such as a certain tool or weapon. Any thickness of "
        "lead blocks the spell.",
        "Опишите или назовите знакомый вам предмет. Пока заклинание действует, вы чувствуете направление к нему, "
        "если он в пределах 1000 футов от вас, а также движется ли он и куда.\n\n"
        "Конкретный предмет можно искать, только если вы хотя бы раз видели его вблизи, в пределах 30 футов; иначе "
        "вы находите ближайший предмет нужного вида, например определённый инструмент или оружие. Свинец любой "
        "толщины блокирует заклинание.",
        "Describe o nombra un objeto que te resulte familiar. Mientras dure el conjuro percibes en qué dirección "
        "está, siempre que esté a 1.000 pies o menos de ti, y si se mueve y hacia dónde.\n\n"
        "Solo puedes buscar un objeto concreto si lo has visto de cerca, a 30 pies o menos, al menos una vez; si no, "
        "encuentras el objeto más cercano de un tipo dado, como cierta herramienta o arma. El plomo de cualquier "
        "grosor bloquea el conjuro."),
    "magic_weapon": (
        "A nonmagical weapon you touch becomes a magic weapon with a +1 bonus to attack and damage rolls until the "
        "spell ends. The spell ends early if you cast it again.\n\n"
        "**Using a Higher-Level Spell Slot.** The bonus becomes +2 with a slot of level 3 to 5, and +3 with a slot "
        "of level 6 or higher.",
        "Немагическое оружие, которого вы касаетесь, становится магическим с бонусом +1 к броскам атаки и урона, "
        "пока действует заклинание. Оно оканчивается досрочно, если вы накладываете его снова.\n\n"
        "**Ячейка выше.** С ячейкой 3–5-го уровня бонус становится +2, с ячейкой 6-го уровня или выше — +3.",
        "Un arma no mágica que tocas se vuelve mágica con un bonificador de +1 a las tiradas de ataque y de daño "
        "hasta que el conjuro termine. El conjuro termina antes si vuelves a lanzarlo.\n\n"
        "**Espacio de nivel superior.** El bonificador pasa a +2 con un espacio de nivel 3 a 5, y a +3 con uno de "
        "nivel 6 o superior."),
    "mirror_image": (
        "Three illusory duplicates of you appear in your space and shift around you so no one can tell which is "
        "real. Each time a creature hits you with an attack roll, roll a d6 for each remaining duplicate; if any "
        "die shows 3 or higher, one duplicate is hit instead and destroyed. Duplicates ignore all other damage and "
        "effects. The spell ends when all three are destroyed.\n\n"
        "A creature that is Blinded or has Blindsight or Truesight is unaffected.",
        "В вашем пространстве появляются три иллюзорных двойника и перемещаются вокруг вас так, что не понять, кто "
        "настоящий. Каждый раз, когда существо попадает по вам броском атаки, бросьте к6 за каждого оставшегося "
        "двойника; если хотя бы на одной кости выпало 3 или больше, удар приходится в двойника и тот исчезает. Иной "
        "урон и эффекты двойники игнорируют. Заклинание оканчивается, когда уничтожены все три.\n\n"
        "На ослеплённое существо и существо со слепым или истинным зрением заклинание не действует.",
        "Aparecen en tu espacio tres duplicados ilusorios tuyos que se mueven a tu alrededor de modo que nadie sabe "
        "cuál es el real. Cada vez que una criatura te impacta con una tirada de ataque, tira un d6 por cada "
        "duplicado que quede; si algún dado saca 3 o más, el golpe va a un duplicado, que se destruye. Los "
        "duplicados ignoran cualquier otro daño o efecto. El conjuro termina cuando se destruyen los tres.\n\n"
        "No afecta a una criatura cegada ni a una con vista ciega o visión verdadera."),
    "misty_step": (
        "You teleport up to 30 feet to an unoccupied space you can see.",
        "Вы телепортируетесь на расстояние до 30 футов в видимое вами свободное пространство.",
        "Te teletransportas hasta 30 pies a un espacio libre que puedas ver."),
    "moonbeam": (
        "A beam of pale light fills a 5-foot-radius, 40-foot-high cylinder centred on a point within range; dim "
        "light fills it for the duration. As a Magic action on later turns you can move it up to 60 feet.\n\n"
        "When the cylinder appears, each creature in it makes a Constitution saving throw, taking 2d10 radiant "
        "damage on a failure or half as much on a success. A shape-shifted creature that fails reverts to its true "
        "form and cannot shape-shift until it leaves the cylinder. A creature also makes the save when the cylinder "
        "moves into its space and when it enters or ends its turn there, but only once per turn.\n\n"
        "**Using a Higher-Level Spell Slot.** The damage increases by 1d10 for each slot level above 2.",
        "Луч бледного света заполняет цилиндр радиусом 5 футов и высотой 40 футов с центром в точке в пределах "
        "дистанции; пока заклинание действует, внутри тусклый свет. Действием «Магия» в последующие ходы вы можете "
        "передвинуть его на расстояние до 60 футов.\n\n"
        "При появлении цилиндра каждое существо в нём совершает спасбросок Телосложения и получает 2к10 урона "
        "излучением при провале или половину при успехе. Существо в изменённом облике при провале возвращается "
        "в истинный облик и не может менять его, пока не покинет цилиндр. Существо совершает спасбросок и тогда, "
        "когда цилиндр входит в его пространство, когда оно входит в цилиндр или оканчивает в нём ход, но не "
        "чаще раза за ход.\n\n"
        "**Ячейка выше.** Урон увеличивается на 1к10 за каждый уровень ячейки выше 2-го.",
        "Un haz de luz pálida llena un cilindro de 5 pies de radio y 40 de alto centrado en un punto dentro del "
        "alcance; mientras dure el conjuro, dentro hay luz tenue. Con una acción de Magia en turnos posteriores "
        "puedes moverlo hasta 60 pies.\n\n"
        "Cuando aparece el cilindro, cada criatura dentro hace una tirada de salvación de Constitución y recibe "
        "2d10 de daño radiante si falla o la mitad si la supera. Una criatura con la forma cambiada que falla vuelve "
        "a su forma verdadera y no puede cambiarla hasta salir del cilindro. También hace la tirada cuando el "
        "cilindro entra en su espacio y cuando entra en él o termina allí su turno, pero solo una vez por turno.\n\n"
        "**Espacio de nivel superior.** El daño aumenta en 1d10 por cada nivel del espacio por encima de 2."),
    "pass_without_trace": (
        "For the duration you radiate a 30-foot emanation of concealment. While in it, you and each creature you "
        "choose have a +10 bonus to Dexterity (Stealth) checks and leave no tracks.",
        "Пока заклинание действует, вокруг вас на 30 футов распространяется маскирующая аура. Находясь в ней, вы "
        "и выбранные вами существа получаете бонус +10 к проверкам Ловкости (Скрытность) и не оставляете следов.",
        "Mientras dure el conjuro emites un aura de ocultación en una emanación de 30 pies. Dentro de ella, tú y "
        "cada criatura que elijas tenéis un bonificador de +10 a las pruebas de Destreza (Sigilo) y no dejáis "
        "rastro."),
    "prayer_of_healing": (
        "Up to five creatures of your choice that stay within range for the whole casting gain the benefits of a "
        "Short Rest and regain 2d8 hit points. A creature cannot benefit from this spell again until it finishes "
        "a Long Rest.\n\n"
        "**Using a Higher-Level Spell Slot.** The healing increases by 1d8 for each slot level above 2.",
        "До пяти выбранных вами существ, остающихся в пределах дистанции всё время накладывания, получают "
        "преимущества короткого отдыха и восстанавливают 2к8 хитов. Существо не может снова получить пользу от "
        "этого заклинания, пока не закончит долгий отдых.\n\n"
        "**Ячейка выше.** Лечение увеличивается на 1к8 за каждый уровень ячейки выше 2-го.",
        "Hasta cinco criaturas que elijas y que permanezcan dentro del alcance durante todo el lanzamiento obtienen "
        "los beneficios de un descanso corto y recuperan 2d8 puntos de golpe. Una criatura no puede volver a "
        "beneficiarse de este conjuro hasta que termine un descanso largo.\n\n"
        "**Espacio de nivel superior.** La curación aumenta en 1d8 por cada nivel del espacio por encima de 2."),
    "ray_of_enfeeblement": (
        "A ray strikes a creature within range, which makes a Constitution saving throw. On a success it has "
        "disadvantage on its next attack roll before the start of your next turn. On a failure, for the duration it "
        "has disadvantage on Strength-based D20 Tests and subtracts 1d8 from all its damage rolls; it repeats the "
        "save at the end of each of its turns, ending the spell on a success.",
        "Луч поражает существо в пределах дистанции, и оно совершает спасбросок Телосложения. При успехе оно "
        "совершает следующий бросок атаки до начала вашего следующего хода с помехой. При провале, пока действует "
        "заклинание, оно совершает с помехой все броски к20, основанные на Силе, и вычитает 1к8 из всех своих "
        "бросков урона; в конце каждого своего хода оно повторяет спасбросок и при успехе оканчивает заклинание.",
        "Un rayo alcanza a una criatura dentro del alcance, que hace una tirada de salvación de Constitución. Si la "
        "supera, tiene desventaja en su siguiente tirada de ataque antes del inicio de tu siguiente turno. Si falla, "
        "mientras dure el conjuro tiene desventaja en las pruebas de d20 basadas en Fuerza y resta 1d8 a todas sus "
        "tiradas de daño; repite la tirada al final de cada uno de sus turnos y, si la supera, el conjuro termina."),
    "scorching_ray": (
        "You fire three rays of fire at one target or several within range. Make a ranged spell attack for each "
        "ray; on a hit it deals 2d6 fire damage.\n\n"
        "**Using a Higher-Level Spell Slot.** You fire one more ray for each slot level above 2.",
        "Вы выпускаете три огненных луча в одну или несколько целей в пределах дистанции. Совершите дальнобойную "
        "атаку заклинанием за каждый луч; при попадании он наносит 2к6 урона огнём.\n\n"
        "**Ячейка выше.** За каждый уровень ячейки выше 2-го вы выпускаете ещё один луч.",
        "Lanzas tres rayos de fuego contra uno o varios objetivos dentro del alcance. Haz un ataque de conjuro a "
        "distancia por cada rayo; si impacta, inflige 2d6 de daño de fuego.\n\n"
        "**Espacio de nivel superior.** Lanzas un rayo más por cada nivel del espacio por encima de 2."),
    "see_invisibility": (
        "For the duration you see creatures and objects that have the Invisible condition as if they were visible, "
        "and you can see into the Ethereal Plane, where creatures and objects look ghostly.",
        "Пока заклинание действует, вы видите существ и предметы в состоянии «невидимый» так, будто они видимы, и "
        "видите Эфирный план, где существа и предметы выглядят призрачными.",
        "Mientras dure el conjuro ves a las criaturas y objetos invisibles como si fueran visibles, y puedes ver el "
        "plano Etéreo, donde criaturas y objetos parecen fantasmales."),
    "shatter": (
        "A painful ringing bursts from a point within range, filling a 10-foot-radius sphere. Each creature in it "
        "makes a Constitution saving throw, taking 3d8 thunder damage on a failure or half as much on a success; "
        "constructs have disadvantage on the save. Nonmagical objects in the area that no one is wearing or "
        "carrying also take the damage.\n\n"
        "**Using a Higher-Level Spell Slot.** The damage increases by 1d8 for each slot level above 2.",
        "Из точки в пределах дистанции раздаётся мучительный звон, заполняя сферу радиусом 10 футов. Каждое "
        "существо в ней совершает спасбросок Телосложения и получает 3к8 урона звуком при провале или половину при "
        "успехе; конструкты совершают спасбросок с помехой. Немагические предметы в области, которые никто не "
        "носит и не несёт, тоже получают урон.\n\n"
        "**Ячейка выше.** Урон увеличивается на 1к8 за каждый уровень ячейки выше 2-го.",
        "Un estallido sonoro y doloroso surge de un punto dentro del alcance y llena una esfera de 10 pies de radio. "
        "Cada criatura dentro hace una tirada de salvación de Constitución y recibe 3d8 de daño de trueno si falla "
        "o la mitad si la supera; los constructos tienen desventaja en la tirada. Los objetos no mágicos de la zona "
        "que nadie lleve puestos ni cargue también reciben el daño.\n\n"
        "**Espacio de nivel superior.** El daño aumenta en 1d8 por cada nivel del espacio por encima de 2."),
    "silence": (
        "For the duration no sound can be made within, or pass through, a 20-foot-radius sphere centred on a point "
        "within range. Creatures and objects wholly inside it are immune to thunder damage, and creatures there "
        "have the Deafened condition. Spells with a Verbal component cannot be cast inside it.",
        "Пока заклинание действует, в сфере радиусом 20 футов с центром в точке в пределах дистанции не может "
        "возникнуть ни один звук, и звук не проходит сквозь неё. Существа и предметы целиком внутри неё имеют "
        "иммунитет к урону звуком, а существа там получают состояние «оглохший». Заклинания с вербальным "
        "компонентом внутри неё наложить нельзя.",
        "Mientras dure el conjuro no puede producirse ningún sonido dentro de una esfera de 20 pies de radio "
        "centrada en un punto dentro del alcance, ni atravesarla. Las criaturas y objetos que estén por completo "
        "dentro son inmunes al daño de trueno, y las criaturas allí quedan ensordecidas. No se pueden lanzar "
        "conjuros con componente verbal dentro de ella."),
    "spider_climb": (
        "Until the spell ends, a willing creature you touch can move up, down and across vertical surfaces and "
        "along ceilings with its hands free, and it gains a climb speed equal to its speed.\n\n"
        "**Using a Higher-Level Spell Slot.** You can target one more creature for each slot level above 2.",
        "Пока заклинание действует, согласное существо, которого вы касаетесь, может перемещаться вверх, вниз и "
        "поперёк вертикальных поверхностей и по потолку, не занимая рук, и получает скорость лазания, равную своей "
        "скорости.\n\n"
        "**Ячейка выше.** За каждый уровень ячейки выше 2-го вы можете выбрать ещё одно существо.",
        "Hasta que el conjuro termine, una criatura voluntaria que tocas puede moverse arriba, abajo y a lo ancho "
        "de superficies verticales y por los techos con las manos libres, y obtiene una velocidad trepando igual a "
        "su velocidad.\n\n"
        "**Espacio de nivel superior.** Puedes elegir una criatura más por cada nivel del espacio por encima de 2."),
    "spiritual_weapon": (
        "A floating spectral weapon appears within range for the duration or until you cast the spell again. When "
        "you cast it, you can make a melee spell attack against a creature within 5 feet of the weapon; on a hit "
        "it takes force damage equal to 1d8 + your spellcasting ability modifier.\n\n"
        "As a bonus action on your later turns, you can move the weapon up to 20 feet and repeat the attack "
        "against a creature within 5 feet of it.\n\n"
        "**Using a Higher-Level Spell Slot.** The damage increases by 1d8 for every two slot levels above 2.",
        "В пределах дистанции появляется парящее призрачное оружие и существует, пока действует заклинание или "
        "пока вы не наложите его снова. При накладывании вы можете совершить рукопашную атаку заклинанием по "
        "существу в пределах 5 футов от оружия; при попадании оно получает урон силовым полем, равный 1к8 + "
        "модификатор вашей заклинательной характеристики.\n\n"
        "Бонусным действием в последующие ходы вы можете переместить оружие на расстояние до 20 футов и повторить "
        "атаку по существу в пределах 5 футов от него.\n\n"
        "**Ячейка выше.** Урон увеличивается на 1к8 за каждые два уровня ячейки выше 2-го.",
        "Un arma espectral flotante aparece dentro del alcance mientras dure el conjuro o hasta que vuelvas a "
        "lanzarlo. Al lanzarlo, puedes hacer un ataque de conjuro cuerpo a cuerpo contra una criatura a 5 pies o "
        "menos del arma; si impactas, recibe daño de fuerza igual a 1d8 + tu modificador de aptitud mágica.\n\n"
        "Con una acción adicional en tus turnos posteriores puedes mover el arma hasta 20 pies y repetir el ataque "
        "contra una criatura a 5 pies o menos de ella.\n\n"
        "**Espacio de nivel superior.** El daño aumenta en 1d8 por cada dos niveles del espacio por encima de 2."),
    "suggestion": (
        "You suggest a course of action, in 25 words or fewer, to a creature you can see within range that can "
        "hear and understand you. It must sound achievable and not obviously harmful to the target or its allies. "
        "The target makes a Wisdom saving throw or has the Charmed condition for the duration, or until you or "
        "your allies damage it, and pursues the suggestion as best it can. If the activity can be finished sooner, "
        "the spell ends when it is done.",
        "Вы предлагаете образ действий, не длиннее 25 слов, видимому вами существу в пределах дистанции, которое "
        "вас слышит и понимает. Он должен звучать выполнимо и не быть явно вредным для цели или её союзников. Цель "
        "совершает спасбросок Мудрости или получает состояние «очарованный» на время действия заклинания или пока "
        "вы или ваши союзники не нанесёте ей урон, и по мере сил следует внушению. Если дело можно закончить "
        "раньше, заклинание оканчивается вместе с ним.",
        "Sugieres un curso de acción, en 25 palabras o menos, a una criatura que veas dentro del alcance y que "
        "pueda oírte y entenderte. Debe parecer factible y no ser claramente dañino para el objetivo ni sus aliados. "
        "El objetivo hace una tirada de salvación de Sabiduría o queda hechizado mientras dure el conjuro, o hasta "
        "que tú o tus aliados le causéis daño, y sigue la sugerencia lo mejor que puede. Si la tarea puede acabarse "
        "antes, el conjuro termina al completarla."),
    "web": (
        "Sticky webs fill a 20-foot cube at a point within range for the duration. The area is difficult terrain "
        "and lightly obscured. Unless anchored between two solid masses, such as walls or trees, or layered across "
        "a floor, wall or ceiling (5 feet deep), the web collapses and the spell ends at the start of your next turn.\n\n"
        "A creature that starts its turn in the webs or enters them on its turn makes a Dexterity saving throw or "
        "has the Restrained condition while in the webs or until it breaks free. It can take an action to make a "
        "Strength (Athletics) check against your spell save DC to free itself.\n\n"
        "Each 5-foot cube of web exposed to fire burns away in 1 round, dealing 2d4 fire damage to any creature "
        "that starts its turn in the fire.",
        "Липкая паутина заполняет куб с ребром 20 футов в точке в пределах дистанции, пока действует заклинание. "
        "Область — труднопроходимая местность и слабо заслонена. Если паутина не натянута между двумя прочными "
        "опорами, например стенами или деревьями, и не уложена на пол, стену или потолок (слоем 5 футов), она "
        "опадает, и заклинание оканчивается в начале вашего следующего хода.\n\n"
        "Существо, начинающее ход в паутине или входящее в неё в свой ход, совершает спасбросок Ловкости или "
        "получает состояние «опутанный», пока остаётся в паутине или пока не вырвется. Чтобы освободиться, оно "
        "может действием совершить проверку Силы (Атлетика) против Сл ваших заклинаний.\n\n"
        "Каждый куб паутины с ребром 5 футов, которого касается огонь, сгорает за 1 раунд, нанося 2к4 урона огнём "
        "каждому существу, начинающему ход в огне.",
        "Telarañas pegajosas llenan un cubo de 20 pies en un punto dentro del alcance mientras dure el conjuro. La "
        "zona es terreno difícil y está levemente oscurecida. Si no están ancladas entre dos masas sólidas, como "
        "paredes o árboles, ni extendidas sobre un suelo, pared o techo (con 5 pies de grosor), se desploman y el "
        "conjuro termina al inicio de tu siguiente turno.\n\n"
        "Una criatura que empieza su turno en las telarañas o entra en ellas durante su turno hace una tirada de "
        "salvación de Destreza o queda apresada mientras siga en ellas o hasta que se libere. Puede usar una acción "
        "para hacer una prueba de Fuerza (Atletismo) contra la CD de salvación de tus conjuros y liberarse.\n\n"
        "Cada cubo de 5 pies de telaraña expuesto al fuego arde en 1 asalto e inflige 2d4 de daño de fuego a "
        "cualquier criatura que empiece su turno en el fuego."),
}
