<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="cs">
<context>
    <name>AboutBox</name>
    <message>
        <source>O nás</source>
        <translation>O nás</translation>
    </message>
    <message>
        <source>Nakladatelství Kapradina</source>
        <translation>Vydavateľstvo Kapradina</translation>
    </message>
    <message>
        <source>Art editorka</source>
        <translation>Art editorka</translation>
    </message>
    <message>
        <source>Program k PC aplikaci</source>
        <translation>Program k PC aplikácii</translation>
    </message>
    <message>
        <source>Programátorská dílna Cvrček</source>
        <translation>Programátorská dielňa Cvrček</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>AudioPlayer</name>
    <message>
        <source>Zvuk přestal hrát: zvukový výstup přestal odpovídat. Zkontrolujte reproduktory nebo sluchátka a spusťte nahrávku znovu.</source>
        <translation>Zvuk prestal hrať: zvukový výstup prestal odpovedať. Skontrolujte reproduktory alebo slúchadlá a spustite nahrávku znova.</translation>
    </message>
    <message>
        <source>Nahrávku „%1“ nelze přehrát: %2.</source>
        <translation>Nahrávku „%1“ nemožno prehrať: %2.</translation>
    </message>
</context>
<context>
    <name>BuiltinArt</name>
    <message>
        <source>Vestavěný obrázek %1 v programu chybí nebo je poškozený.</source>
        <translation>Vstavaný obrázok %1 v programe chýba alebo je poškodený.</translation>
    </message>
    <message>
        <source>Léto</source>
        <comment>menu_summer</comment>
        <extracomment>menu_summer.svg #word-shadow, #word</extracomment>
        <translation>Leto</translation>
    </message>
    <message>
        <source>Jaro</source>
        <comment>menu_spring</comment>
        <extracomment>menu_spring.svg #word-shadow, #word</extracomment>
        <translation>Jar</translation>
    </message>
    <message>
        <source>Zima</source>
        <comment>menu_winter</comment>
        <extracomment>menu_winter.svg #word-shadow, #word</extracomment>
        <translation>Zima</translation>
    </message>
    <message>
        <source>Podzim</source>
        <comment>menu_autumn</comment>
        <extracomment>menu_autumn.svg #word-shadow, #word</extracomment>
        <translation>Jeseň</translation>
    </message>
    <message>
        <source>Ce</source>
        <comment>menu_year</comment>
        <extracomment>menu_year.svg #word-spring, part of “Celý rok”</extracomment>
        <translation>Ce</translation>
    </message>
    <message>
        <source>lý</source>
        <comment>menu_year</comment>
        <extracomment>menu_year.svg #word-summer, part of “Celý rok”</extracomment>
        <translation>lý</translation>
    </message>
    <message>
        <source>ro</source>
        <comment>menu_year</comment>
        <extracomment>menu_year.svg #word-autumn, part of “Celý rok”</extracomment>
        <translation>ro</translation>
    </message>
    <message>
        <source>k</source>
        <comment>menu_year</comment>
        <extracomment>menu_year.svg #word-winter, part of “Celý rok”</extracomment>
        <translation>k</translation>
    </message>
    <message>
        <source>Kouzelná</source>
        <comment>menu_magicbox</comment>
        <extracomment>menu_magicbox.svg #word-top</extracomment>
        <translation>Čarovná</translation>
    </message>
    <message>
        <source>krabička</source>
        <comment>menu_magicbox</comment>
        <extracomment>menu_magicbox.svg #word-bottom</extracomment>
        <translation>škatuľka</translation>
    </message>
    <message>
        <source>Omalovánky</source>
        <comment>menu_coloringbook</comment>
        <extracomment>menu_coloringbook.svg #word</extracomment>
        <translation>Maľovanky</translation>
    </message>
    <message>
        <source>uložit playlist</source>
        <comment>save</comment>
        <extracomment>save.svg #word</extracomment>
        <translation>uložiť playlist</translation>
    </message>
    <message>
        <source>načíst playlist</source>
        <comment>load</comment>
        <extracomment>load.svg #word</extracomment>
        <translation>načítať playlist</translation>
    </message>
    <message>
        <source>tisk</source>
        <comment>print</comment>
        <extracomment>print.svg #word</extracomment>
        <translation>tlač</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Nelze otevřít seznam básniček „%1“: %2.</source>
        <translation>Nedá sa otvoriť zoznam básničiek „%1“: %2.</translation>
    </message>
    <message>
        <source>Nelze přečíst seznam básniček „%1“: %2.</source>
        <translation>Nedá sa prečítať zoznam básničiek „%1“: %2.</translation>
    </message>
</context>
<context>
    <name>ColoringBook</name>
    <message>
        <source>Tisk</source>
        <translation>Tlač</translation>
    </message>
    <message>
        <source>strana %1</source>
        <translation>strana %1</translation>
    </message>
    <message>
        <source>Název omalovánky „%1“ nezačíná dvoumístným číslem stránky.</source>
        <translation>Názov maľovanky „%1“ nezačína dvojmiestnym číslom strany.</translation>
    </message>
    <message>
        <source>Pimpoly - omalovánka</source>
        <translation>Pimpoly - maľovanka</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source> Nápovědu vypíše: pimpoly --help</source>
        <translation> Nápovedu vypíše: pimpoly --help</translation>
    </message>
    <message>
        <source>neznámá volba „%1“.</source>
        <translation>neznáma voľba „%1“.</translation>
    </message>
    <message>
        <source>chybně zapsané volby (%1).</source>
        <translation>chybne zapísané voľby (%1).</translation>
    </message>
    <message numerus="yes">
        <source>zadejte nejvýš jednu složku knihy, ne %n.</source>
        <translation>
            <numerusform>zadajte najviac jeden priečinok knihy, nie %n.</numerusform>
            <numerusform>zadajte najviac jeden priečinok knihy, nie %n.</numerusform>
            <numerusform>zadajte najviac jeden priečinok knihy, nie %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>složka knihy „%1“ neexistuje.</source>
        <translation>priečinok knihy „%1“ neexistuje.</translation>
    </message>
    <message>
        <source>„%1“ není složka knihy, je to soubor.</source>
        <translation>„%1“ nie je priečinok knihy, je to súbor.</translation>
    </message>
    <message>
        <source>ve složce „%1“ chybí seznam básniček %2; co v ní chybí, vypíše: pimpoly-check &quot;%1&quot;</source>
        <translation>v priečinku „%1“ chýba zoznam básničiek %2; čo v ňom chýba, vypíše: pimpoly-check &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Použití: pimpoly [volby] [KNIHA]
Pimpoly – obrázková knížka anglických říkanek pro děti.

Volby:
  -h, --help     Vypíše tuto nápovědu.
  -v, --version  Vypíše verzi programu.
  --language JAZYK
                 Jazyk programu: cs (čeština) nebo sk (slovenština). Bez této
                 volby mluví Pimpoly slovensky, když má systém slovenštinu
                 nastavenou před češtinou, jinak česky.

Argumenty:
  KNIHA          Složka knihy: seznam básniček MP3/list.txt, nahrávky v MP3/,
                 obrázky v image/, omalovánky v coloringbook/ a písmo
                 v crimson_text/. Bez ní čte Pimpoly složku, ve které byl spuštěn.

Knihu z disku nebo flash disku nejdřív zkontrolujte příkazem: pimpoly-check KNIHA
</source>
        <translation>Použitie: pimpoly [voľby] [KNIHA]
Pimpoly – obrázková knižka anglických riekaniek pre deti.

Voľby:
  -h, --help     Vypíše túto nápovedu.
  -v, --version  Vypíše verziu programu.
  --language JAZYK
                 Jazyk programu: cs (čeština) alebo sk (slovenčina). Bez tejto
                 voľby hovorí Pimpoly po slovensky, keď má systém slovenčinu
                 nastavenú pred češtinou, inak po česky.

Argumenty:
  KNIHA          Priečinok knihy: zoznam básničiek MP3/list.txt, nahrávky v MP3/,
                 obrázky v image/, maľovanky v coloringbook/ a písmo
                 v crimson_text/. Bez neho číta Pimpoly priečinok, v ktorom
                 bol spustený.

Knihu z disku alebo USB kľúča najprv skontrolujte príkazom: pimpoly-check KNIHA
</translation>
    </message>
    <message>
        <source>neznámý jazyk „%1“: zadejte cs nebo sk.</source>
        <translation>neznámy jazyk „%1“: zadajte cs alebo sk.</translation>
    </message>
</context>
<context>
    <name>ContentScreen</name>
    <message>
        <source>Zpět na obrázkové menu</source>
        <translation>Späť na obrázkové menu</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Text file (*.txt)</source>
        <translation>Textový súbor (*.txt)</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>soubor neexistuje</source>
        <translation>súbor neexistuje</translation>
    </message>
    <message>
        <source>je to složka, ne soubor</source>
        <translation>je to priečinok, nie súbor</translation>
    </message>
    <message>
        <source>chybí oprávnění</source>
        <translation>chýba oprávnenie</translation>
    </message>
    <message>
        <source>soubor nelze přečíst</source>
        <translation>súbor sa nedá prečítať</translation>
    </message>
    <message>
        <source>soubor nelze zapsat</source>
        <translation>do súboru sa nedá zapisovať</translation>
    </message>
    <message>
        <source>chybí oprávnění ke čtení</source>
        <translation>chýba oprávnenie na čítanie</translation>
    </message>
    <message>
        <source>neznámá chyba</source>
        <translation>neznáma chyba</translation>
    </message>
</context>
<context>
    <name>MagicBox</name>
    <message>
        <source>Přidat do playlistu</source>
        <translation>Pridať do playlistu</translation>
    </message>
    <message>
        <source>Odebrat z playlistu</source>
        <translation>Odobrať z playlistu</translation>
    </message>
    <message>
        <source>Uložit playlist</source>
        <translation>Uložiť playlist</translation>
    </message>
    <message>
        <source>Načíst playlist</source>
        <translation>Načítať playlist</translation>
    </message>
    <message>
        <source>Playlist nelze uložit do „%1“: je to soubor knihy.</source>
        <translation>Playlist sa nedá uložiť do „%1“: je to súbor knihy.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Aplikace</source>
        <translation>&amp;Aplikácia</translation>
    </message>
    <message>
        <source>O nás</source>
        <translation>O nás</translation>
    </message>
    <message>
        <source>&amp;Celý rok</source>
        <translation>&amp;Celý rok</translation>
    </message>
    <message>
        <source>&amp;Jaro</source>
        <translation>&amp;Jar</translation>
    </message>
    <message>
        <source>&amp;Léto</source>
        <translation>&amp;Leto</translation>
    </message>
    <message>
        <source>&amp;Podzim</source>
        <translation>J&amp;eseň</translation>
    </message>
    <message>
        <source>&amp;Zima</source>
        <translation>&amp;Zima</translation>
    </message>
    <message>
        <source>&amp;Kouzelná krabička</source>
        <translation>Č&amp;arovná škatuľka</translation>
    </message>
    <message>
        <source>&amp;Omalovánky</source>
        <translation>&amp;Maľovanky</translation>
    </message>
    <message>
        <source>&amp;Ukončit</source>
        <translation>&amp;Ukončiť</translation>
    </message>
</context>
<context>
    <name>Mp3Reader</name>
    <message>
        <source>zvuk v souboru nelze dekódovat</source>
        <translation>zvuk v súbore sa nedá dekódovať</translation>
    </message>
</context>
<context>
    <name>Mp3Stream</name>
    <message>
        <source>soubor je prázdný</source>
        <translation>súbor je prázdny</translation>
    </message>
    <message>
        <source>soubor není zvuková nahrávka MP3</source>
        <translation>súbor nie je zvuková nahrávka MP3</translation>
    </message>
    <message>
        <source>soubor je neúplný, jeho konec chybí</source>
        <translation>súbor je neúplný, chýba jeho koniec</translation>
    </message>
</context>
<context>
    <name>PagePrinter</name>
    <message>
        <source>Nelze vytisknout „%1“: %2.</source>
        <translation>Nedá sa vytlačiť „%1“: %2.</translation>
    </message>
    <message>
        <source>v systému není nastavena výchozí tiskárna</source>
        <translation>v systéme nie je nastavená predvolená tlačiareň</translation>
    </message>
    <message>
        <source>stránka nemá žádný obrázek</source>
        <translation>stránka nemá žiadny obrázok</translation>
    </message>
    <message>
        <source>tiskárna „%1“ není dostupná</source>
        <translation>tlačiareň „%1“ nie je dostupná</translation>
    </message>
    <message>
        <source>tiskárna „%1“ nemůže začít tisk</source>
        <translation>tlačiareň „%1“ nemôže začať tlačiť</translation>
    </message>
    <message>
        <source>tiskárna „%1“ stránku nepřijala</source>
        <translation>tlačiareň „%1“ stránku neprijala</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>soubor neexistuje</source>
        <translation>súbor neexistuje</translation>
    </message>
    <message>
        <source>je to složka, ne obrázek</source>
        <translation>je to priečinok, nie obrázok</translation>
    </message>
    <message>
        <source>obrázek nelze přečíst</source>
        <translation>obrázok sa nedá prečítať</translation>
    </message>
    <message>
        <source>Nelze načíst obrázek „%1“: %2.</source>
        <translation>Nedá sa načítať obrázok „%1“: %2.</translation>
    </message>
</context>
<context>
    <name>PictureMenu</name>
    <message>
        <source>Léto</source>
        <translation>Leto</translation>
    </message>
    <message>
        <source>Jaro</source>
        <translation>Jar</translation>
    </message>
    <message>
        <source>Zima</source>
        <translation>Zima</translation>
    </message>
    <message>
        <source>Podzim</source>
        <translation>Jeseň</translation>
    </message>
    <message>
        <source>Celý rok</source>
        <translation>Celý rok</translation>
    </message>
    <message>
        <source>Kouzelná krabička</source>
        <translation>Čarovná škatuľka</translation>
    </message>
    <message>
        <source>Omalovánky</source>
        <translation>Maľovanky</translation>
    </message>
</context>
<context>
    <name>PlaybackButtons</name>
    <message>
        <source>Přehrát</source>
        <translation>Prehrať</translation>
    </message>
    <message>
        <source>Pozastavit</source>
        <translation>Pozastaviť</translation>
    </message>
    <message>
        <source>Zastavit</source>
        <translation>Zastaviť</translation>
    </message>
    <message>
        <source>Opakovat — zapnuto</source>
        <translation>Opakovať — zapnuté</translation>
    </message>
    <message>
        <source>Opakovat — vypnuto</source>
        <translation>Opakovať — vypnuté</translation>
    </message>
</context>
<context>
    <name>PlaylistFile</name>
    <message>
        <source>Nelze načíst playlist „%1“: %2.</source>
        <translation>Nedá sa načítať playlist „%1“: %2.</translation>
    </message>
    <message>
        <source>text za značkou UTF-8 není platný text v UTF-8</source>
        <translation>text za značkou UTF-8 nie je platný text v UTF-8</translation>
    </message>
    <message>
        <source>text v UTF-16 je poškozený (lichý počet bajtů)</source>
        <translation>text v UTF-16 je poškodený (nepárny počet bajtov)</translation>
    </message>
    <message>
        <source>text v UTF-16 je poškozený (neúplný znak)</source>
        <translation>text v UTF-16 je poškodený (neúplný znak)</translation>
    </message>
    <message>
        <source>je to složka, ne soubor</source>
        <translation>je to priečinok, nie súbor</translation>
    </message>
    <message>
        <source>složka neexistuje</source>
        <translation>priečinok neexistuje</translation>
    </message>
    <message>
        <source>v cestě je soubor místo složky</source>
        <translation>v ceste je súbor namiesto priečinka</translation>
    </message>
    <message>
        <source>soubor je jen pro čtení</source>
        <translation>súbor je len na čítanie</translation>
    </message>
    <message>
        <source>chybí oprávnění k zápisu do složky</source>
        <translation>chýba oprávnenie na zápis do priečinka</translation>
    </message>
    <message>
        <source>chybí oprávnění</source>
        <translation>chýba oprávnenie</translation>
    </message>
    <message>
        <source>na disku není dost místa</source>
        <translation>na disku nie je dosť miesta</translation>
    </message>
    <message>
        <source>soubor nelze zapsat</source>
        <translation>do súboru sa nedá zapisovať</translation>
    </message>
    <message>
        <source>soubor nelze zapsat (%1)</source>
        <translation>do súboru sa nedá zapisovať (%1)</translation>
    </message>
    <message>
        <source>Nelze uložit playlist „%1“: %2.</source>
        <translation>Nedá sa uložiť playlist „%1“: %2.</translation>
    </message>
    <message>
        <source>soubor nelze přečíst</source>
        <translation>súbor sa nedá prečítať</translation>
    </message>
    <message>
        <source>Nelze přečíst playlist „%1“: %2.</source>
        <translation>Nedá sa prečítať playlist „%1“: %2.</translation>
    </message>
    <message>
        <source>Nelze otevřít playlist „%1“: %2.</source>
        <translation>Nedá sa otvoriť playlist „%1“: %2.</translation>
    </message>
    <message>
        <source>soubor se nepodařilo zapsat celý (plný disk nebo příliš velký soubor)</source>
        <translation>súbor sa nepodarilo zapísať celý (plný disk alebo príliš veľký súbor)</translation>
    </message>
</context>
<context>
    <name>SoundPipeline</name>
    <message>
        <source>Nahrávky nelze přehrát: počítač nemá žádný zvukový výstup. Připojte reproduktory nebo sluchátka, zapněte zvuk a spusťte Pimpoly znovu.</source>
        <translation>Nahrávky nemožno prehrať: počítač nemá žiadny zvukový výstup. Pripojte reproduktory alebo slúchadlá, zapnite zvuk a spustite Pimpoly znova.</translation>
    </message>
    <message>
        <source>Zvukový výstup se nepodařilo otevřít. Zkontrolujte, že je zvuk zapnutý a reproduktory nebo sluchátka připojené, a spusťte nahrávku znovu.</source>
        <translation>Zvukový výstup sa nepodarilo otvoriť. Skontrolujte, či je zvuk zapnutý a reproduktory alebo slúchadlá pripojené, a spustite nahrávku znova.</translation>
    </message>
</context>
</TS>
