"""Features of the Pathfinder 2 ancestries and their heritages; see pf2_features.feature() for the row order."""
from pf2_features import feature

DARKVISION = (("Darkvision", "Тёмное зрение", "Visión en la oscuridad"),
              "You see in darkness and dim light just as well as in bright light, though only in black and white.",
              "Вы видите в темноте и тусклом свете так же хорошо, как при ярком свете, но только в чёрно-белых тонах.",
              "Ves en la oscuridad y en la luz tenue igual de bien que con luz brillante, aunque solo en blanco y "
              "negro.")
LOW_LIGHT = (("Low-Light Vision", "Сумеречное зрение", "Visión en la penumbra"),
             "You see in dim light as if it were bright light, so dim light never makes a creature concealed from "
             "you. Darkness still blinds you.",
             "В тусклом свете вы видите как при ярком, поэтому тусклый свет не делает существ скрытыми от вас. "
             "В полной темноте вы по-прежнему ничего не видите.",
             "Ves con luz tenue como si fuera brillante, así que la penumbra nunca oculta a una criatura de ti. "
             "En la oscuridad total sigues sin ver.")


def darkvision(slug, owner, level=1):
    return feature(slug, owner, level, DARKVISION[0], *DARKVISION[1:])


def low_light(slug, owner):
    return feature(slug, owner, 1, LOW_LIGHT[0], *LOW_LIGHT[1:])


def resistance(slug, owner, title, kind_en, kind_ru, kind_es, extra=("", "", "")):
    return feature(slug, owner, 1, title,
                   f"You gain **{kind_en} resistance** equal to half your level (minimum 1).{extra[0]}",
                   f"Вы получаете **сопротивление {kind_ru}**, равное половине вашего уровня (минимум 1).{extra[1]}",
                   f"Obtienes **resistencia {kind_es}** igual a la mitad de tu nivel (mínimo 1).{extra[2]}")


def climate(hot):
    en, ru, es = ("heat", "жары", "calor") if hot else ("cold", "холода", "frío")
    return (f" Environmental {en} affects you as if it were one step less extreme.",
            f" Природные эффекты {ru} действуют на вас так, будто они на одну ступень слабее.",
            f" El {es} ambiental te afecta como si fuera un grado menos extremo.")


ROWS = [
    # Dwarf
    darkvision("dwarf-darkvision", "dwarf"),
    feature("dwarf-clan-dagger", "dwarf", 1, ("Clan Dagger", "Клановый кинжал", "Daga de clan"),
            "You start play with a clan dagger for free. It is a simple weapon (**1d4 piercing**, agile, parry, "
            "versatile bludgeoning) that marks your clan; selling it shames you before your kin.",
            "В начале игры вы бесплатно получаете клановый кинжал — простое оружие (**1к4 колющего урона**, "
            "проворное, парирующее, универсальное дробящее), знак вашего клана. Продать его — позор перед родичами.",
            "Empiezas con una daga de clan gratis. Es un arma sencilla (**1d4 perforante**, ágil, parada, versátil "
            "contundente) que identifica a tu clan; venderla te deshonra ante los tuyos.", dice=["1d4"]),
    feature("ancient-blooded-dwarf", "dwarf/ancient_blooded_dwarf", 1,
            ("Call on Ancient Blood", "Зов древней крови", "Invocar la sangre antigua"),
            "**Reaction.** Trigger: you attempt a saving throw against a magical effect, before rolling. You gain "
            "a **+1 circumstance bonus** to saves until the end of this turn.",
            "**Реакция.** Триггер: вы совершаете спасбросок против магического эффекта, до броска. До конца этого "
            "хода вы получаете **бонус обстоятельства +1** к спасброскам.",
            "**Reacción.** Desencadenante: vas a hacer una salvación contra un efecto mágico, antes de tirar. "
            "Obtienes un **bonificador de circunstancia +1** a las salvaciones hasta el final de este turno."),
    feature("death-warden-dwarf", "dwarf/death_warden_dwarf", 1,
            ("Death Warden", "Страж смерти", "Guardián de la muerte"),
            "When you roll a success on a saving throw against a void effect, you get a critical success instead.",
            "Если вы выбрасываете успех в спасброске против эффекта пустоты, он становится критическим успехом.",
            "Cuando obtienes un éxito en una salvación contra un efecto de vacío, logras un éxito crítico."),
    resistance("forge-dwarf", "dwarf/forge_dwarf", ("Forge-Tempered", "Закалка горна", "Templado en la forja"),
               "fire", "огню", "al fuego", climate(True)),
    feature("rock-dwarf", "dwarf/rock_dwarf", 1, ("Rooted Stance", "Крепкая стойка", "Postura arraigada"),
            "You gain a **+2 circumstance bonus** to your Fortitude or Reflex DC against attempts to Reposition, "
            "Shove or Trip you. An effect that would push or pull you moves you only half as far.",
            "Вы получаете **бонус обстоятельства +2** к КС Стойкости или Реакции против попыток Переместить, "
            "Толкнуть или Сбить вас с ног. Эффекты, которые толкают или тянут вас, сдвигают вас лишь вдвое меньше.",
            "Obtienes un **bonificador de circunstancia +2** a tu CD de Fortaleza o Reflejos contra los intentos de "
            "Reposicionarte, Empujarte o Derribarte. Los efectos que te empujan o arrastran te mueven la mitad."),
    resistance("strong-blooded-dwarf", "dwarf/strong_blooded_dwarf",
               ("Poison-Proof Blood", "Кровь против ядов", "Sangre inmune al veneno"), "poison", "ядам",
               "al veneno",
               (" Each successful save against a poison lowers its stage by 2 (by 1 if virulent); a critical "
                "success, by 3 (2 if virulent).",
                " Каждый успешный спасбросок против яда снижает его стадию на 2 (на 1 для вирулентного), "
                "критический успех — на 3 (на 2 для вирулентного).",
                " Cada salvación con éxito contra un veneno reduce su fase en 2 (1 si es virulento); un éxito "
                "crítico, en 3 (2 si es virulento).")),
    # Elf
    low_light("elf-low-light-vision", "elf"),
    feature("ancient-elf", "elf/ancient_elf", 1, ("Ancient Training", "Древняя выучка", "Formación ancestral"),
            "Centuries of life taught you another craft: pick a class other than your own and gain its multiclass "
            "dedication feat at 1st level. You must still meet the feat's other prerequisites.",
            "За века жизни вы освоили иное ремесло: выберите класс, отличный от вашего, и получите на 1-м уровне "
            "его черту посвящения мультикласса. Прочие требования черты должны быть выполнены.",
            "Siglos de vida te enseñaron otro oficio: elige una clase distinta de la tuya y obtén su dote de "
            "dedicación multiclase a 1.er nivel. Debes cumplir sus demás requisitos."),
    feature("woodland-elf", "elf/woodland_elf", 1, ("Forest Step", "Лесной шаг", "Paso del bosque"),
            "Climbing trees, vines and other foliage, you move half your Speed on a success and your full Speed "
            "on a critical success. In forest terrain you can always Take Cover.",
            "Лазая по деревьям, лозам и другой растительности, вы перемещаетесь на половину Скорости при успехе и "
            "на полную Скорость при критическом успехе. В лесу вы всегда можете Укрыться.",
            "Al Trepar árboles, enredaderas y otra vegetación, te mueves la mitad de tu Velocidad con un éxito y tu "
            "Velocidad completa con un éxito crítico. En el bosque siempre puedes Ponerte a cubierto."),
    darkvision("cavern-elf", "elf/cavern_elf"),
    resistance("arctic-elf", "elf/arctic_elf", ("Frost-Born", "Рождённый во льдах", "Nacido del hielo"), "cold",
               "холоду", "al frío", climate(False)),
    feature("whisper-elf", "elf/whisper_elf", 1, ("Keen Hearing", "Чуткий слух", "Oído fino"),
            "You can hear as an imprecise sense out to 60 feet, and you gain a **+2 circumstance bonus** to Seek "
            "undetected creatures within 30 feet that you could hear.",
            "Слух служит вам неточным чувством на 60 футов, и вы получаете **бонус обстоятельства +2** к Поиску "
            "незамеченных существ в пределах 30 футов, которых могли бы услышать.",
            "Puedes usar el oído como sentido impreciso hasta 60 pies y obtienes un **bonificador de "
            "circunstancia +2** para Buscar criaturas no detectadas a 30 pies o menos que pudieras oír."),
    feature("seer-elf", "elf/seer_elf", 1, ("Sense Magic", "Чутьё на магию", "Sentir la magia"),
            "You can cast *detect magic* as an arcane innate cantrip at will, and you gain a **+1 circumstance "
            "bonus** to Identify Magic and to Decipher Writing of a magical nature.",
            "Вы можете неограниченно творить *обнаружение магии* как врождённый арканный заговор и получаете "
            "**бонус обстоятельства +1** к Опознанию магии и Расшифровке магических текстов.",
            "Puedes lanzar *detectar magia* como truco innato arcano a voluntad y obtienes un **bonificador de "
            "circunstancia +1** para Identificar magia y Descifrar escritos de naturaleza mágica."),
    # Gnome
    low_light("gnome-low-light-vision", "gnome"),
    feature("wellspring-gnome", "gnome/wellspring", 1, ("Wellspring Magic", "Магия родника", "Magia del manantial"),
            "Choose the arcane, divine or occult tradition. You know one cantrip of that list as an innate spell "
            "cast at will, and the innate spells your gnome feats grant use this tradition instead of primal.",
            "Выберите арканную, божественную или оккультную традицию. Вы знаете один заговор из её списка как "
            "врождённое заклинание без ограничений, а врождённые заклинания от черт гнома используют эту "
            "традицию вместо природной.",
            "Elige la tradición arcana, divina u oculta. Conoces un truco de esa lista como conjuro innato a "
            "voluntad, y los conjuros innatos de tus dotes de gnomo usan esa tradición en lugar de la primigenia."),
    feature("sensate-gnome", "gnome/sensate", 1, ("Keen Nose", "Тонкий нюх", "Olfato agudo"),
            "You have imprecise scent out to 30 feet and a **+2 circumstance bonus** to Perception checks to "
            "locate undetected creatures within that range.",
            "У вас неточный нюх на 30 футов и **бонус обстоятельства +2** к проверкам Восприятия, чтобы найти "
            "незамеченных существ в этих пределах.",
            "Tienes olfato impreciso hasta 30 pies y un **bonificador de circunstancia +2** a las pruebas de "
            "Percepción para localizar criaturas no detectadas dentro de ese alcance."),
    feature("chameleon-gnome", "gnome/chameleon", 1, ("Shifting Hues", "Меняющийся окрас", "Tonos cambiantes"),
            "Your skin and hair take the colours around you. Where they match, you gain a **+2 circumstance "
            "bonus** to Stealth checks. A slight change takes a single action; a full recolouring takes an hour.",
            "Ваша кожа и волосы принимают цвета окружения. Если окрас совпадает с местностью, вы получаете "
            "**бонус обстоятельства +2** к проверкам Скрытности. Небольшая смена окраса занимает одно действие, "
            "полная — час.",
            "Tu piel y tu pelo adoptan los colores del entorno. Donde coinciden, obtienes un **bonificador de "
            "circunstancia +2** a las pruebas de Sigilo. Un cambio leve cuesta una acción; uno completo, una hora."),
    darkvision("umbral-gnome", "gnome/umbral"),
    feature("fey-touched-gnome", "gnome/fey_touched", 1, ("Fey Cantrip", "Фейский заговор", "Truco feérico"),
            "You gain the fey trait and know one primal cantrip as an innate spell cast at will. Once per day, "
            "spending 10 minutes in meditation, you may swap it for another primal cantrip.",
            "Вы получаете признак феи и знаете один природный заговор как врождённое заклинание без "
            "ограничений. Раз в день, потратив 10 минут на медитацию, можно заменить его другим природным "
            "заговором.",
            "Obtienes el rasgo feérico y conoces un truco primigenio como conjuro innato a voluntad. Una vez al "
            "día, meditando 10 minutos, puedes cambiarlo por otro truco primigenio.", limit=1),
    # Goblin
    darkvision("goblin-darkvision", "goblin"),
    resistance("charhide-goblin", "goblin/charhide", ("Charred Hide", "Обугленная шкура", "Piel chamuscada"),
               "fire", "огню", "al fuego",
               (" Your flat check to end persistent fire damage is DC 10 instead of 15 (DC 5 with help).",
                " Чистая проверка, чтобы прекратить продолжительный урон огнём, имеет КС 10 вместо 15 (КС 5 "
                "с помощью).",
                " Tu prueba plana para acabar con el daño persistente por fuego es CD 10 en lugar de 15 (CD 5 "
                "con ayuda).")),
    feature("irongut-goblin", "goblin/irongut", 1, ("Iron Stomach", "Железный желудок", "Estómago de hierro"),
            "You can live on spoiled food and filthy water. You gain a **+2 circumstance bonus** to saves against "
            "afflictions and against becoming sickened, and to remove sickened; a success on such a Fortitude "
            "save becomes a critical success.",
            "Вы можете питаться испорченной едой и грязной водой. Вы получаете **бонус обстоятельства +2** к "
            "спасброскам против недугов и тошноты, а также чтобы избавиться от тошноты; успех в таком "
            "спасброске Стойкости становится критическим успехом.",
            "Puedes alimentarte de comida podrida y agua sucia. Obtienes un **bonificador de circunstancia +2** a "
            "las salvaciones contra aflicciones y contra quedar indispuesto, y para eliminarlo; un éxito en esa "
            "salvación de Fortaleza se convierte en éxito crítico."),
    feature("razortooth-goblin", "goblin/razortooth", 1, ("Razor Jaws", "Бритвенные челюсти", "Fauces afiladas"),
            "You gain a jaws unarmed attack: **1d6 piercing**, brawling group, finesse and unarmed traits.",
            "Вы получаете безоружную атаку челюстями: **1к6 колющего урона**, группа кулачного боя, признаки "
            "«изящное» и «безоружное».",
            "Obtienes un ataque sin armas de fauces: **1d6 perforante**, grupo pugilato, rasgos sutil y sin armas.",
            dice=["1d6"]),
    resistance("snow-goblin", "goblin/snow", ("Snow-Born", "Дитя снегов", "Hijo de la nieve"), "cold", "холоду",
               "al frío", climate(False)),
    feature("unbreakable-goblin", "goblin/unbreakable", 1, ("Tough as Scrap", "Крепче железа", "Duro como chatarra"),
            "Your ancestry gives you **10 Hit Points** instead of 6. When you fall, take damage as if you had "
            "fallen half the distance.",
            "Народ даёт вам **10 очков здоровья** вместо 6. При падении вы получаете урон как за половину высоты.",
            "Tu ascendencia te da **10 Puntos de Golpe** en lugar de 6. Al caer, sufres el daño como si hubieras "
            "caído la mitad de la distancia."),
    # Halfling
    feature("halfling-keen-eyes", "halfling", 1, ("Keen Eyes", "Зоркие глаза", "Ojos agudos"),
            "You gain a **+2 circumstance bonus** to Seek hidden or undetected creatures within 30 feet. Your flat "
            "check to target a concealed creature is DC 3, and a hidden one DC 9.",
            "Вы получаете **бонус обстоятельства +2** к Поиску спрятанных или незамеченных существ в пределах 30 "
            "футов. Чистая проверка для атаки по скрытому существу имеет КС 3, по спрятанному — КС 9.",
            "Obtienes un **bonificador de circunstancia +2** para Buscar criaturas escondidas o no detectadas a 30 "
            "pies o menos. Tu prueba plana para apuntar a una criatura oculta es CD 3, y a una escondida, CD 9."),
    feature("gutsy-halfling", "halfling/gutsy_halfling", 1, ("Gutsy", "Смельчак", "Agallas"),
            "When you roll a success on a saving throw against an emotion effect, you get a critical success "
            "instead.",
            "Если вы выбрасываете успех в спасброске против эмоционального эффекта, он становится критическим.",
            "Cuando obtienes un éxito en una salvación contra un efecto de emoción, logras un éxito crítico."),
    feature("hillock-halfling", "halfling/hillock_halfling", 1, ("Hearty Rest", "Сытный отдых", "Descanso reparador"),
            "When you regain Hit Points overnight, add your level to the amount. When someone Treats your Wounds, "
            "you can eat a snack to add your level to the Hit Points you regain.",
            "Восстанавливая очки здоровья за ночь, добавьте к ним свой уровень. Когда вам Лечат раны, вы можете "
            "перекусить и добавить свой уровень к восстановленным очкам здоровья.",
            "Cuando recuperas Puntos de Golpe durante la noche, suma tu nivel. Cuando alguien te Trata las heridas, "
            "puedes comer un tentempié para sumar tu nivel a los Puntos de Golpe recuperados."),
    feature("jinxed-halfling", "halfling/jinxed_halfling", 1, ("Jinx-Proof", "Защита от сглаза", "Gafe esquivo"),
            "Whenever you would gain the doomed condition, attempt a DC 17 flat check; on a success, the doomed "
            "value you gain is 1 lower.",
            "Каждый раз, получая состояние «обречён», совершите чистую проверку КС 17; при успехе значение "
            "обречённости на 1 меньше.",
            "Cuando vayas a quedar condenado, haz una prueba plana CD 17; si tienes éxito, el valor de condenado "
            "que recibes es 1 menor."),
    feature("nomadic-halfling", "halfling/nomadic_halfling", 1, ("Well-Travelled", "Бывалый путник", "Viajero curtido"),
            "You know two extra languages of your choice, and each time you take the Multilingual feat you learn "
            "one language more than usual.",
            "Вы знаете два дополнительных языка на выбор, а каждая черта «Полиглот» даёт вам на один язык больше.",
            "Conoces dos idiomas adicionales a tu elección, y cada vez que eliges la dote Políglota aprendes un "
            "idioma más de lo normal."),
    low_light("twilight-halfling", "halfling/twilight_halfling"),
    feature("wildwood-halfling", "halfling/wildwood_halfling", 1, ("Underbrush Stride", "Тропы подлеска",
                                                                  "Paso entre la maleza"),
            "You ignore difficult terrain caused by trees, foliage and undergrowth.",
            "Вы игнорируете труднопроходимую местность из-за деревьев, листвы и подлеска.",
            "Ignoras el terreno difícil causado por árboles, follaje y maleza."),
    # Human
    feature("human-adaptability", "human", 1, ("Human Ambition", "Человеческое упорство", "Ambición humana"),
            "Humans gain **8 Hit Points** from ancestry, are Medium with a Speed of 25 feet and take two free "
            "attribute boosts. You learn extra languages equal to your Intelligence modifier, if positive.",
            "Люди получают **8 очков здоровья** от народа, имеют Средний размер и Скорость 25 футов и два "
            "свободных повышения характеристик. Вы знаете дополнительные языки по модификатору Интеллекта, если "
            "он положителен.",
            "Los humanos obtienen **8 Puntos de Golpe** de ascendencia, son Medianos con Velocidad 25 pies y "
            "reciben dos mejoras de atributo libres. Aprendes idiomas adicionales igual a tu modificador de "
            "Inteligencia, si es positivo."),
    feature("skilled-human", "human/skilled_human", 1, ("Natural Skill", "Врождённый талант", "Talento natural"),
            "You become trained in one skill of your choice. At 5th level you become an expert in it.",
            "Вы становитесь обученным одному навыку на выбор. На 5-м уровне вы становитесь в нём экспертом.",
            "Pasas a estar entrenado en una habilidad a tu elección. A 5.º nivel pasas a ser experto en ella."),
    feature("skilled-human-expert", "human/skilled_human", 5, ("Natural Skill: Expert", "Врождённый талант: эксперт",
                                                               "Talento natural: experto"),
            "The skill you chose for your heritage becomes expert.",
            "Навык, выбранный для наследия, повышается до эксперта.",
            "La habilidad que elegiste por tu herencia sube a experto."),
    feature("versatile-human", "human/versatile_human", 1, ("General Training", "Разносторонность",
                                                            "Versatilidad"),
            "You gain one 1st-level general feat of your choice for which you meet the prerequisites.",
            "Вы получаете одну общую черту 1-го уровня на выбор, требования которой выполняете.",
            "Obtienes una dote general de 1.er nivel a tu elección cuyos requisitos cumplas."),
    # Leshy
    low_light("leshy-low-light-vision", "leshy"),
    feature("leshy-plant-nourishment", "leshy", 1, ("Plant Nourishment", "Растительное питание",
                                                   "Nutrición vegetal"),
            "You have the plant trait. You draw nourishment from sunlight, water and soil as a plant does, so you "
            "rarely need to eat; when deprived of them, you starve as other creatures would without food.",
            "У вас признак растения. Вы питаетесь солнечным светом, водой и почвой, как растение, поэтому почти не "
            "нуждаетесь в еде; лишённые их, вы голодаете так же, как другие без пищи.",
            "Tienes el rasgo planta. Te nutres de la luz del sol, el agua y la tierra como una planta, así que casi "
            "nunca necesitas comer; privado de ellos, pasas hambre como otros sin comida."),
    feature("cactus-leshy", "leshy/cactus_leshy", 1, ("Spines", "Колючки", "Espinas"),
            "You gain a spines unarmed attack: **1d6 piercing**, brawling group, finesse and unarmed traits.",
            "Вы получаете безоружную атаку колючками: **1к6 колющего урона**, группа кулачного боя, признаки "
            "«изящное» и «безоружное».",
            "Obtienes un ataque sin armas de espinas: **1d6 perforante**, grupo pugilato, rasgos sutil y sin armas.",
            dice=["1d6"]),
    feature("fruit-leshy", "leshy/fruit_leshy", 1, ("Ripe Fruit", "Спелый плод", "Fruto maduro"),
            "Once a day a fruit ripens on you. Anyone who picks and eats it within a day (an Interact action) "
            "regains **1d8 Hit Points**, plus your level.",
            "Раз в день на вас созревает плод. Тот, кто сорвёт и съест его в течение суток (действие "
            "Взаимодействия), восстанавливает **1к8 очков здоровья** плюс ваш уровень.",
            "Una vez al día madura en ti un fruto. Quien lo arranque y se lo coma en menos de un día (una acción "
            "de Interactuar) recupera **1d8 Puntos de Golpe** más tu nivel.", limit=1, dice=["1d8"]),
    feature("fungus-leshy", "leshy/fungus_leshy", 1, ("Fungal Body", "Грибное тело", "Cuerpo fúngico"),
            "You gain darkvision and the fungus trait in place of plant; you feed on rot and soil rather than "
            "sunlight.",
            "Вы получаете тёмное зрение и признак гриба вместо растения; вы питаетесь гнилью и почвой, а не "
            "солнечным светом.",
            "Obtienes visión en la oscuridad y el rasgo hongo en lugar de planta; te alimentas de podredumbre y "
            "tierra en vez de luz solar."),
    feature("gourd-leshy", "leshy/gourd_leshy", 1, ("Hollow Head", "Полая голова", "Cabeza hueca"),
            "You can store one item of light Bulk or less inside your hollow head and take it out with a single "
            "Interact action.",
            "Вы можете хранить в полой голове один предмет лёгкой Массы или меньше и доставать его одним "
            "действием Взаимодействия.",
            "Puedes guardar un objeto de Impedimenta ligera o menos en tu cabeza hueca y sacarlo con una sola "
            "acción de Interactuar."),
    feature("leaf-leshy", "leshy/leaf_leshy", 1, ("Leaf Glide", "Парящий лист", "Planeo de hoja"),
            "Your leaves slow your falls: you drift down 60 feet per round and take no falling damage.",
            "Листья замедляют ваше падение: вы опускаетесь на 60 футов за раунд и не получаете урона от падения.",
            "Tus hojas frenan tus caídas: desciendes 60 pies por asalto y no sufres daño por caída."),
    feature("lotus-leshy", "leshy/lotus_leshy", 1, ("Float on Water", "Плавучесть лотоса", "Flotar en el agua"),
            "You float effortlessly: you can move across calm water as if it were difficult terrain instead of "
            "Swimming, and you never sink in it.",
            "Вы легко держитесь на воде: по спокойной воде можно идти как по труднопроходимой местности, не "
            "Плавая, и вы в ней не тонете.",
            "Flotas sin esfuerzo: puedes moverte por agua en calma como si fuera terreno difícil en lugar de "
            "Nadar, y nunca te hundes en ella."),
    feature("root-leshy", "leshy/root_leshy", 1, ("Deep Roots", "Глубокие корни", "Raíces profundas"),
            "Your ancestry gives you **10 Hit Points** instead of 8, and you gain a **+2 circumstance bonus** to "
            "your Fortitude or Reflex DC against attempts to Shove or Trip you.",
            "Народ даёт вам **10 очков здоровья** вместо 8, и вы получаете **бонус обстоятельства +2** к КС "
            "Стойкости или Реакции против попыток Толкнуть или Сбить вас с ног.",
            "Tu ascendencia te da **10 Puntos de Golpe** en lugar de 8 y obtienes un **bonificador de "
            "circunstancia +2** a tu CD de Fortaleza o Reflejos contra intentos de Empujarte o Derribarte."),
    feature("seeweed-leshy", "leshy/seeweed_leshy", 1, ("Tidal Fronds", "Приливные побеги", "Frondas de marea"),
            "You are amphibious, breathing water as well as air, and you gain a **swim Speed of 10 feet**.",
            "Вы амфибия — дышите и водой, и воздухом — и получаете **Скорость плавания 10 футов**.",
            "Eres anfibio, respiras agua además de aire, y obtienes una **Velocidad de nado de 10 pies**."),
    feature("vine-leshy", "leshy/vine_leshy", 1, ("Climbing Vines", "Цепкие лозы", "Enredaderas trepadoras"),
            "Your vines grip any surface: you gain a **climb Speed of 10 feet**.",
            "Ваши лозы цепляются за любую поверхность: вы получаете **Скорость лазания 10 футов**.",
            "Tus enredaderas se agarran a cualquier superficie: obtienes una **Velocidad de trepar de 10 pies**."),
    # Orc
    darkvision("orc-darkvision", "orc"),
    feature("battle-ready-orc", "orc/battle_ready_orc", 1, ("Battle-Ready", "Готов к бою", "Listo para la batalla"),
            "You become trained in Intimidation and gain the Intimidating Glare skill feat.",
            "Вы становитесь обученным Запугиванию и получаете навыковую черту «Устрашающий взгляд».",
            "Pasas a estar entrenado en Intimidación y obtienes la dote de habilidad Mirada intimidante."),
    feature("deep-orc", "orc/deep_orc", 1, ("Deep Dweller", "Житель глубин", "Morador de las profundidades"),
            "You gain the Terrain Expertise skill feat for underground terrain and the Combat Climber skill feat.",
            "Вы получаете навыковые черты «Знаток местности» (подземелья) и «Боевой скалолаз».",
            "Obtienes las dotes de habilidad Experto en terreno (subterráneo) y Trepador de combate."),
    resistance("winter-orc", "orc/winter_orc", ("Winter-Hardened", "Закалённый зимой", "Curtido por el invierno"),
               "cold", "холоду", "al frío", climate(False)),
    feature("rainfall-orc", "orc/rainfall_orc", 1, ("Rain-Soaked", "Дитя дождей", "Hijo de la lluvia"),
            "You gain a **+1 circumstance bonus** to Athletics checks to Climb and Swim. When you roll a success "
            "on a Fortitude save against a disease, you get a critical success instead.",
            "Вы получаете **бонус обстоятельства +1** к проверкам Атлетики, чтобы Лазать и Плавать. Успех в "
            "спасброске Стойкости против болезни становится критическим успехом.",
            "Obtienes un **bonificador de circunstancia +1** a las pruebas de Atletismo para Trepar y Nadar. "
            "Cuando obtienes un éxito en una salvación de Fortaleza contra una enfermedad, logras un éxito crítico."),
    resistance("grave-orc", "orc/grave_orc", ("Grave-Touched", "Тронутый могилой", "Tocado por la tumba"), "void",
               "пустоте", "al vacío"),
    feature("badlands-orc", "orc/badlands_orc", 1, ("Desert Stride", "Шаг пустошей", "Paso de las tierras baldías"),
            "You can Hustle twice as long while exploring, and environmental heat affects you as if it were one "
            "step less extreme.",
            "Во время исследования вы можете Спешить вдвое дольше, а природная жара действует на вас так, будто "
            "она на одну ступень слабее.",
            "Puedes Apresurarte el doble de tiempo durante la exploración, y el calor ambiental te afecta como si "
            "fuera un grado menos extremo."),
    feature("hold-scarred-orc", "orc/hold_scarred_orc", 1, ("Scarred Endurance", "Закалка шрамов",
                                                           "Resistencia de cicatrices"),
            "Your ancestry gives you **12 Hit Points** instead of 10, and you gain the Diehard general feat: you "
            "die at dying 5 rather than 4.",
            "Народ даёт вам **12 очков здоровья** вместо 10, и вы получаете общую черту «Живучесть»: вы умираете, "
            "когда «при смерти» достигает 5, а не 4.",
            "Tu ascendencia te da **12 Puntos de Golpe** en lugar de 10 y obtienes la dote general Duro de pelar: "
            "mueres con moribundo 5 en lugar de 4."),
]
