<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="cs">
<context>
    <name>CommandLine</name>
    <message numerus="yes">
        <source>zadejte nejvýš jednu složku knihy, ne %n.</source>
        <translation>
            <numerusform>zadejte nejvýš jednu složku knihy, ne %n.</numerusform>
            <numerusform>zadejte nejvýš jednu složku knihy, ne %n.</numerusform>
            <numerusform>zadejte nejvýš jednu složku knihy, ne %n.</numerusform>
        </translation>
    </message>
</context>
</TS>
