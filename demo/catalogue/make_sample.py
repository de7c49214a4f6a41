#!/usr/bin/env python3
"""Writes the demo shop's sample catalogue: Productos.csv and
DescripcionProductos.csv in this folder, Latin-1, ';'-separated, one header
row. Deterministic: the same script always writes the same bytes.

Every product, brand and maker here is invented for the demo.

Layout of the classification texts, as the search page reads them:
  family  "FS01-Name"    4-character code, '-', name (S = the section key)
  group   "GS0102-Name"  6-character code, '-', name
The character at position 1 of a group text is the section key: it picks the
top-frame page arriba<S>.htm.

Prices are pesetas, written the way the shop always wrote them: a dot
between thousands ("1.250"), none below a thousand ("850").
"""
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))

# (key, section, [(family name, [(group name, IVA, [products])])])
# A product is "Nombre|Marca|DescripcionCorta|PVP" with PVP in whole pesetas;
# a name holding {} is made once per variant given after a second '|'-list
# ("{}" -> variant text, price scaled by the factor after ':').
CATALOGUE = [
    ("M", "Medicamentos sin receta", [
        ("Dolor y fiebre", [
            ("Analgésicos", "4", [
                "Paracetamol Torvane 650 mg {} comprimidos|Torvane|Alivio del dolor leve y la fiebre|250||20:1|40:1.8",
                "Paracetamol Torvane 1 g {} comprimidos|Torvane|Para adultos y mayores de 15 años|390||20:1|40:1.8",
                "Ibuprofeno Torvane 400 mg {} comprimidos|Torvane|Antiinflamatorio y analgésico|320||20:1|30:1.4",
                "Ácido acetilsalicílico 500 mg 20 comprimidos|Farmalina|Dolor de cabeza y muscular|285",
                "Paracetamol gotas orales 100 mg/ml 30 ml|Pediakin|Para lactantes y niños, con jeringa dosificadora|540",
                "Ibuprofeno suspensión oral 20 mg/ml 200 ml|Pediakin|Sabor fresa, sin azúcar|690",
            ]),
            ("Dolor muscular", "4", [
                "Gel antiinflamatorio diclofenaco 1% {}|Farmalina|Golpes, torceduras y dolor de espalda|890||60 g:1|100 g:1.45",
                "Parches de calor lumbar 4 unidades|Termalis|Calor constante durante 8 horas|1.150",
                "Crema de árnica 50 ml|Botanel|Contusiones y hematomas|760",
                "Bálsamo de efecto frío 100 ml|Termalis|Alivio inmediato tras el deporte|820",
                "Spray de frío instantáneo 150 ml|Termalis|Para golpes y esguinces|950",
            ]),
        ]),
        ("Resfriado y gripe", [
            ("Tos y garganta", "4", [
                "Jarabe para la tos seca dextrometorfano 200 ml|Farmalina|Calma la tos irritativa sin producir somnolencia|780",
                "Jarabe mucolítico acetilcisteína 200 ml|Farmalina|Fluidifica el moco y facilita la expectoración|845",
                "Jarabe infantil de miel y tomillo 150 ml|Pediakin|Para la tos de los niños a partir de 1 año|920",
                "Jarabe de própolis y equinácea 250 ml|Fitoflor|Suaviza la garganta|1.100",
                "Pastillas para la garganta sabor miel y limón 24 unidades|Farmalina|Alivio del dolor de garganta|495",
                "Pastillas para la garganta sin azúcar menta 24 unidades|Farmalina|Con xilitol|495",
                "Spray bucal para la garganta 30 ml|Odontel|Acción antiséptica local|870",
                "Acetilcisteína 600 mg 20 sobres|Farmalina|Sabor naranja|985",
            ]),
            ("Congestión nasal", "4", [
                "Agua de mar isotónica spray 100 ml|Aquelia|Limpieza diaria de la nariz|690",
                "Agua de mar hipertónica spray 100 ml|Aquelia|Descongestiona de forma natural|720",
                "Suero fisiológico monodosis 30 x 5 ml|Bebelín|Para la higiene nasal y ocular del bebé|560",
                "Inhalador nasal de eucalipto|Botanel|Alivio de la nariz taponada|380",
                "Tiras nasales 10 unidades|Sanavex|Respira mejor por la noche|890",
                "Aspirador nasal para bebés|Bebelín|Con filtro higiénico, lavable|1.350",
            ]),
            ("Antigripales", "4", [
                "Antigripal en sobres sabor limón 10 unidades|Farmalina|Paracetamol, vitamina C y descongestivo|840",
                "Antigripal noche 10 sobres|Farmalina|Ayuda a descansar|880",
                "Caramelos de eucalipto sin azúcar 50 g|Botanel|Refrescan la garganta|310",
                "Vitamina C efervescente 1000 mg 20 comprimidos|Vitarel|Sabor naranja|715",
            ]),
        ]),
        ("Digestivo", [
            ("Acidez y digestión", "4", [
                "Antiácido almagato 1,5 g 30 sobres|Farmalina|Alivio rápido de la acidez|695",
                "Antiácido comprimidos masticables menta 40 unidades|Farmalina|Ardor de estómago|560",
                "Simeticona 40 mg 30 cápsulas|Farmalina|Gases y flatulencias|640",
                "Bicarbonato sódico 200 g|Torvane|Uso alimentario|195",
                "Omeprazol 20 mg 14 cápsulas|Torvane|Para la acidez frecuente en adultos|875",
            ]),
            ("Tránsito intestinal", "4", [
                "Laxante de plantago ovata 30 sobres|Fitoflor|Fibra natural|990",
                "Supositorios de glicerina adultos 12 unidades|Farmalina|Acción suave|340",
                "Supositorios de glicerina lactantes 12 unidades|Bebelín|Para bebés|320",
                "Loperamida 2 mg 10 cápsulas|Farmalina|Diarrea aguda|520",
                "Suero oral de rehidratación 5 sobres|Farmalina|Sabor fresa|610",
                "Probióticos 10 cápsulas|Nutrivel|Flora intestinal|1.450",
            ]),
        ]),
        ("Botiquín", [
            ("Curas", "16", [
                "Apósitos adhesivos surtidos {} unidades|Sanavex|Resistentes al agua|295||20:1|40:1.7",
                "Gasas estériles 20 x 20 cm 25 sobres|Sanavex|Algodón 100%|410",
                "Esparadrapo de tela 5 m x 2,5 cm|Sanavex|Hipoalergénico|330",
                "Venda elástica 5 m x 7 cm|Sanavex|Para sujeción y compresión|280",
                "Tiras de sutura adhesiva 10 unidades|Sanavex|Para cortes pequeños|460",
                "Apósitos para ampollas 6 unidades|Sanavex|Efecto almohadilla|790",
            ]),
            ("Antisépticos", "4", [
                "Povidona yodada solución 10% 125 ml|Farmalina|Desinfección de heridas|520",
                "Clorhexidina 1% spray 40 ml|Farmalina|Antiséptico incoloro|580",
                "Alcohol 70º 250 ml|Torvane|Desinfección de la piel|150",
                "Agua oxigenada 250 ml|Torvane|Limpieza de heridas|130",
                "Suero fisiológico 500 ml|Torvane|Para lavar heridas|240",
            ]),
            ("Termómetros y tensión", "16", [
                "Termómetro digital flexible|Medicor|Resultado en 10 segundos|1.250",
                "Termómetro de infrarrojos para la frente|Medicor|Sin contacto, memoria de 30 lecturas|6.900",
                "Tensiómetro de brazo automático|Medicor|Con detección de arritmias|8.950",
                "Tensiómetro de muñeca|Medicor|Compacto, con estuche|6.250",
                "Pastillero semanal|Medicor|7 días, 4 tomas|690",
            ]),
        ]),
    ]),
    ("D", "Dermocosmética", [
        ("Cuidado facial", [
            ("Hidratación facial", "16", [
                "Crema hidratante facial piel {} 50 ml|Dermaluz|Hidratación 24 horas|2.350||seca:1|normal y mixta:1|sensible:1.1",
                "Sérum ácido hialurónico 30 ml|Dermaluz|Rellena y alisa|3.850",
                "Agua micelar piel sensible 400 ml|Hidranta|Limpia y desmaquilla sin aclarado|1.450",
                "Gel limpiador facial piel grasa 200 ml|Hidranta|Purifica sin resecar|1.290",
                "Tónico facial sin alcohol 200 ml|Hidranta|Con agua de rosas|1.150",
                "Mascarilla hidratante 75 ml|Dermaluz|Efecto calmante|1.780",
                "Bálsamo labial L'Abeille Rose miel 4 g|L'Abeille Rose|Con cera de abejas y miel de romero|595",
                "Protector labial SPF 15|Solvera|Protege y repara|450",
            ]),
            ("Antiedad", "16", [
                "Crema antiarrugas de día SPF 15 50 ml|Dermaluz|Con retinol y vitamina E|4.250",
                "Crema antiarrugas de noche 50 ml|Dermaluz|Regeneración nocturna|4.450",
                "Contorno de ojos antiojeras 15 ml|Dermaluz|Bolsas y ojeras|2.950",
                "Sérum vitamina C 30 ml|Dermaluz|Luminosidad|3.990",
                "Crema reafirmante cuello y escote 50 ml|Dermaluz|Efecto tensor|3.650",
            ]),
            ("Acné y piel grasa", "16", [
                "Gel limpiador purificante 200 ml|Cuidalia|Con ácido salicílico|1.390",
                "Crema matificante 40 ml|Cuidalia|Control del brillo|1.850",
                "Tratamiento localizado para granos 15 ml|Cuidalia|Roll-on secante|1.150",
                "Toallitas limpiadoras piel grasa 25 unidades|Cuidalia|Con extracto de té verde|690",
            ]),
        ]),
        ("Cuidado corporal", [
            ("Hidratación corporal", "16", [
                "Leche corporal hidratante {}|Hidranta|Piel normal y seca|1.190||400 ml:1|750 ml:1.6",
                "Crema corporal urea 10% 200 ml|Hidranta|Piel muy seca y áspera|1.350",
                "Aceite corporal de almendras dulces 200 ml|Botanel|Nutre y suaviza|990",
                "Crema de manos reparadora 75 ml|Hidranta|Manos agrietadas|690",
                "Crema de pies talones agrietados 50 ml|Hidranta|Con urea 25%|850",
                "Bálsamo corporal atópico 400 ml|Dermaluz|Calma el picor|2.150",
            ]),
            ("Higiene corporal", "16", [
                "Gel de baño avena {}|Hidranta|Sin jabón, para piel sensible|790||750 ml:1|1000 ml:1.25",
                "Jabón de glicerina 100 g|Botanel|Pastilla natural|260",
                "Gel Sol & Mar 500 ml|Aquelia|Gel de ducha con sales marinas|650",
                "Gel dermatológico pH 5,5 500 ml|Cuidalia|Uso diario|720",
                "Esponja natural|Aquelia|Esponja de mar|1.150",
            ]),
            ("Antiestrías y reafirmantes", "16", [
                "Crema antiestrías 200 ml|Dermaluz|Embarazo y cambios de peso|2.650",
                "Aceite de rosa mosqueta 30 ml|Botanel|Cicatrices y estrías|1.490",
                "Gel reductor anticelulítico 200 ml|Dermaluz|Efecto frío|2.890",
            ]),
        ]),
        ("Protección solar", [
            ("Solar facial", "16", [
                "Protector solar facial SPF 50+ {} 50 ml|Solvera|Muy alta protección|2.150||crema:1|fluido:1.05|con color:1.1",
                "Protector solar facial SPF 30 50 ml|Solvera|Alta protección|1.850",
                "Protector solar facial piel grasa SPF 50 50 ml|Solvera|Acabado seco|2.250",
            ]),
            ("Solar corporal", "16", [
                "Protector solar SPF 50 {}|Solvera|Resistente al agua|1.950||spray 200 ml:1|leche 250 ml:1.05",
                "Protector solar SPF 30 spray 200 ml|Solvera|Alta protección|1.790",
                "Aceite solar SPF 15 200 ml|Solvera|Bronceado intenso|1.590",
                "Protector solar infantil SPF 50+ 250 ml|Solvera|Pieles delicadas|2.390",
                "Barra solar zonas sensibles SPF 50 9 g|Solvera|Nariz, orejas y labios|890",
            ]),
            ("After sun", "16", [
                "Gel after sun aloe vera 200 ml|Solvera|Calma y refresca|1.190",
                "Leche after sun 400 ml|Solvera|Prolonga el bronceado|1.450",
                "Autobronceador 150 ml|Solvera|Bronceado progresivo|1.850",
            ]),
        ]),
        ("Cuidado capilar", [
            ("Champús", "16", [
                "Champú anticaspa {} 200 ml|Cuidalia|Elimina la caspa desde el primer lavado|1.150||cabello normal:1|cabello graso:1",
                "Champú anticaída 200 ml|Cuidalia|Fortalece el cabello|1.490",
                "Champú uso frecuente 400 ml|Hidranta|Suave, para toda la familia|690",
                "Champú infantil sin lágrimas 300 ml|Bebelín|No irrita los ojos|650",
                "Champú en seco 150 ml|Cuidalia|Cabello limpio sin agua|890",
            ]),
            ("Tratamientos capilares", "16", [
                "Ampollas anticaída 12 x 6 ml|Cuidalia|Tratamiento de choque|3.450",
                "Cápsulas para cabello y uñas 60 unidades|Nutrivel|Con biotina y zinc|2.250",
                "Loción antipiojos 100 ml|Pediakin|Elimina piojos y liendres|1.290",
                "Lendrera de púas metálicas|Pediakin|Peine para liendres|550",
            ]),
        ]),
    ]),
    ("H", "Higiene", [
        ("Higiene bucal", [
            ("Pastas dentífricas", "16", [
                "Pasta dentífrica encías sensibles 75 ml|Odontel|Protege las encías|590",
                "Pasta dentífrica blanqueadora 75 ml|Odontel|Elimina las manchas|620",
                "Pasta dentífrica dientes sensibles 75 ml|Odontel|Alivio de la sensibilidad|640",
                "Pasta dentífrica infantil sabor fresa 50 ml|Pediakin|Para niños de 2 a 6 años|395",
                "Gel dentífrico con flúor 100 ml|Odontel|Prevención de caries|520",
            ]),
            ("Colutorios", "16", [
                "Colutorio con flúor {}|Odontel|Sin alcohol|690||500 ml:1|1000 ml:1.7",
                "Colutorio clorhexidina 0,12% 500 ml|Odontel|Tratamiento de encías|980",
                "Colutorio aliento fresco 500 ml|Odontel|Menta intensa|650",
            ]),
            ("Cepillos y seda dental", "16", [
                "Cepillo dental {}|Odontel|Cabezal compacto|380||suave:1|medio:1|duro:1",
                "Cepillo interdental 0,6 mm 6 unidades|Odontel|Limpieza entre dientes|540",
                "Seda dental con cera 50 m|Odontel|Sabor menta|310",
                "Cepillo dental infantil|Pediakin|De 2 a 6 años|295",
                "Crema adhesiva para prótesis dental 40 g|Odontel|Fijación todo el día|690",
                "Tabletas limpiadoras de prótesis 30 unidades|Odontel|Acción efervescente|520",
            ]),
        ]),
        ("Higiene íntima", [
            ("Higiene íntima femenina", "16", [
                "Gel íntimo pH 3,5 250 ml|Cuidalia|Uso diario|790",
                "Toallitas íntimas 20 unidades|Cuidalia|Prácticas para el bolso|350",
                "Gel lubricante íntimo 75 ml|Cuidalia|Base acuosa|1.190",
            ]),
            ("Incontinencia", "16", [
                "Compresas de incontinencia {} 20 unidades|Sanavex|Discretas y absorbentes|990||normal:1|plus:1.15|noche:1.3",
                "Pañales de adulto talla M 20 unidades|Sanavex|Máxima absorción|2.450",
                "Empapadores 60 x 90 cm 20 unidades|Sanavex|Protección de la cama|1.590",
            ]),
        ]),
        ("Afeitado y depilación", [
            ("Afeitado", "16", [
                "Espuma de afeitar piel sensible 250 ml|Hidranta|Con aloe vera|590",
                "Bálsamo after shave sin alcohol 100 ml|Hidranta|Calma la irritación|890",
                "Maquinilla desechable 3 hojas 4 unidades|Sanavex|Afeitado apurado|450",
                "Gel de afeitar 200 ml|Hidranta|Transparente|650",
            ]),
            ("Depilación", "16", [
                "Crema depilatoria piel sensible 150 ml|Cuidalia|En 5 minutos|790",
                "Bandas de cera fría {} 20 unidades|Cuidalia|Con toallitas postdepilatorias|850||cuerpo:1|facial:0.9",
                "Pinzas de depilar punta inclinada|Medicor|Acero inoxidable|690",
                "Aceite postdepilación 100 ml|Botanel|Calma y evita rojeces|750",
            ]),
        ]),
        ("Desodorantes y podología", [
            ("Desodorantes", "16", [
                "Desodorante roll-on piel sensible 50 ml|Hidranta|Sin alcohol|590",
                "Desodorante antitranspirante 48 h 50 ml|Hidranta|Control de la sudoración|650",
                "Desodorante de piedra de alumbre 120 g|Botanel|Natural|890",
            ]),
            ("Cuidado de los pies", "16", [
                "Polvos para los pies 100 g|Sanavex|Evitan el mal olor|490",
                "Plantillas de gel talla única|Ortovia|Comodidad al caminar|1.650",
                "Protectores de juanetes 2 unidades|Ortovia|De gel|950",
                "Lima de pies eléctrica|Medicor|Elimina durezas|3.250",
                "Apósitos para callos 8 unidades|Sanavex|Con ácido salicílico|490",
            ]),
        ]),
    ]),
    ("V", "Óptica", [
        ("Cuidado de los ojos", [
            ("Colirios y lágrimas", "4", [
                "Lágrimas artificiales monodosis {} x 0,5 ml|Aquelia|Ojo seco|890||20:1|30:1.35",
                "Colirio descongestivo 10 ml|Farmalina|Ojos rojos e irritados|620",
                "Colirio de eufrasia 10 ml|Fitoflor|Ojos cansados|690",
                "Gel oftálmico lubricante 10 g|Aquelia|Uso nocturno|1.150",
                "Toallitas para párpados 20 unidades|Aquelia|Higiene palpebral|990",
                "Baño ocular con lavaojos 100 ml|Aquelia|Limpieza del ojo|590",
            ]),
            ("Lentes de contacto", "16", [
                "Solución única para lentillas {}|Aquelia|Limpia, aclara y conserva|1.250||360 ml:1|2 x 360 ml:1.7",
                "Solución salina para lentillas 350 ml|Aquelia|Aclarado|650",
                "Gotas humectantes para lentillas 10 ml|Aquelia|Más comodidad|790",
                "Estuche portalentillas|Aquelia|Con espejo|250",
            ]),
            ("Gafas", "16", [
                "Gafas de lectura graduación +{}|Medicor|Montura de pasta con funda|2.450||1,00:1|1,50:1|2,00:1|2,50:1|3,00:1",
                "Gafas de sol infantiles|Medicor|Protección UV 400|2.950",
                "Cordón sujetagafas|Medicor|Ajustable|390",
                "Gamuza y spray limpiagafas|Medicor|Antivaho|550",
            ]),
        ]),
        ("Audición", [
            ("Oídos", "16", [
                "Tapones para los oídos de cera 12 unidades|Sanavex|Para dormir y nadar|590",
                "Tapones de espuma 10 pares|Sanavex|Reducción de ruido|490",
                "Spray de higiene de los oídos 100 ml|Aquelia|Agua de mar|790",
                "Gotas para el tapón de cera 10 ml|Farmalina|Reblandece la cera|650",
                "Pilas para audífonos 6 unidades|Medicor|Tamaño 312|690",
            ]),
        ]),
    ]),
    ("I", "Infantil", [
        ("Alimentación infantil", [
            ("Leches infantiles", "7", [
                "Leche de inicio {} 800 g|Lactimar|Desde el nacimiento|1.890||1:1|1 sin lactosa:1.15",
                "Leche de continuación 2 800 g|Lactimar|A partir de los 6 meses|1.750",
                "Leche de crecimiento 3 800 g|Lactimar|A partir de los 12 meses|1.490",
                "Leche antirregurgitación 800 g|Lactimar|Espesada|2.050",
                "Leche hidrolizada 400 g|Lactimar|Alergia a la proteína de vaca|2.950",
            ]),
            ("Papillas y tarritos", "7", [
                "Papilla 8 cereales con miel 600 g|Lactimar|A partir de los 6 meses|690",
                "Papilla de cereales sin gluten 600 g|Lactimar|A partir de los 4 meses|650",
                "Tarrito de frutas variadas {}|Lactimar|Sin azúcares añadidos|150||130 g:1|250 g:1.6",
                "Tarrito de pollo con verduras 250 g|Lactimar|A partir de los 6 meses|240",
                "Galletas infantiles 180 g|Lactimar|Se deshacen en la boca|290",
            ]),
        ]),
        ("Higiene del bebé", [
            ("Baño y cambio", "16", [
                "Gel-champú bebé {}|Bebelín|Para cuerpo y cabello|690||500 ml:1|750 ml:1.35",
                "Crema pañal protectora 100 ml|Bebelín|Con óxido de zinc|790",
                "Toallitas bebé {} unidades|Bebelín|Sin perfume|350||72:1|3 x 72:2.6",
                "Colonia infantil sin alcohol 200 ml|Bebelín|Aroma suave|890",
                "Aceite de masaje bebé 200 ml|Bebelín|Almendras dulces|750",
                "Pañales talla {}|Bebelín|Noche y día secos|1.650||3 (4-9 kg) 40 unidades:1|4 (7-18 kg) 36 unidades:1|5 (11-25 kg) 32 unidades:1.05",
            ]),
            ("Cremas bebé", "16", [
                "Crema hidratante bebé 200 ml|Bebelín|Piel delicada|950",
                "Crema para la costra láctea 40 ml|Bebelín|Elimina las escamas|1.150",
                "Emoliente para piel atópica infantil 400 ml|Bebelín|Reduce el picor|2.150",
            ]),
        ]),
        ("Accesorios infantiles", [
            ("Biberones y tetinas", "16", [
                "Biberón anticólico {}|Bebelín|Sin bisfenol A|890||150 ml:1|250 ml:1.1",
                "Tetina de silicona flujo lento 2 unidades|Bebelín|De 0 a 6 meses|490",
                "Tetina de látex flujo medio 2 unidades|Bebelín|De 6 a 18 meses|420",
                "Esterilizador de biberones para microondas|Bebelín|En 4 minutos|3.450",
            ]),
            ("Chupetes", "16", [
                "Chupete silicona {}|Bebelín|Tetina anatómica|490||0-6 meses:1|6-18 meses:1|+18 meses:1",
                "Cadena para chupete|Bebelín|Con pinza de seguridad|450",
                "Mordedor refrigerante|Bebelín|Alivia las molestias de la dentición|550",
                "Gel gingival para la dentición 10 ml|Pediakin|Calma las encías|790",
            ]),
        ]),
    ]),
    ("N", "Nutrición y dietética", [
        ("Vitaminas y minerales", [
            ("Multivitamínicos", "7", [
                "Multivitamínico {} 30 comprimidos|Vitarel|Vitaminas y minerales|1.290||adultos:1|mayores de 50:1.1|mujer:1.05",
                "Multivitamínico infantil 30 gominolas|Pediakin|Sabor frutas|1.150",
                "Complejo vitamina B 30 cápsulas|Vitarel|Cansancio y fatiga|990",
                "Jalea real fresca 20 g|Fitoflor|Energía natural|1.850",
                "Jalea real con ginseng 20 viales|Fitoflor|Estudiantes y deportistas|2.450",
            ]),
            ("Minerales", "7", [
                "Magnesio {} comprimidos|Vitarel|Músculos y huesos|890||60:1|120:1.7",
                "Calcio y vitamina D 60 comprimidos|Vitarel|Huesos fuertes|1.350",
                "Hierro 30 cápsulas|Vitarel|Con vitamina C|990",
                "Colágeno con magnesio 450 g|Vitarel|Articulaciones|2.650",
                "Zinc 30 comprimidos|Vitarel|Defensas|790",
            ]),
        ]),
        ("Control de peso", [
            ("Saciantes y quemagrasas", "7", [
                "Saciante de glucomanano 90 cápsulas|Nutrivel|Con abundante agua antes de comer|1.990",
                "Té verde 60 cápsulas|Fitoflor|Quemagrasas natural|1.190",
                "Drenante de piña y alcachofa 20 viales|Fitoflor|Elimina líquidos|1.650",
                "L-carnitina 60 comprimidos|Nutrivel|Metabolismo de las grasas|1.790",
            ]),
            ("Sustitutivos de comida", "7", [
                "Batido sustitutivo sabor {} 10 sobres|Nutrivel|Una comida completa|1.850||chocolate:1|vainilla:1|fresa:1",
                "Barritas sustitutivas chocolate 6 unidades|Nutrivel|Con fibra|1.250",
                "Crema de verduras dietética 7 sobres|Nutrivel|Hiperproteica|1.390",
                "Tortitas de arroz integral 130 g|Nutrivel|Sin gluten|245",
            ]),
        ]),
        ("Alimentación especial", [
            ("Deportistas", "7", [
                "Proteína de suero sabor {} 500 g|Nutrivel|Recuperación muscular|3.250||chocolate:1|vainilla:1",
                "Bebida isotónica en polvo 10 sobres|Nutrivel|Sales minerales|890",
                "Barritas energéticas de cereales 5 unidades|Nutrivel|Con frutos secos|650",
                "Gel energético 4 unidades|Nutrivel|Para la carrera|990",
            ]),
            ("Sin gluten y sin lactosa", "7", [
                "Pan de molde sin gluten 400 g|Nutrivel|Apto para celíacos|495",
                "Pasta sin gluten 500 g|Nutrivel|Macarrones|390",
                "Galletas sin gluten 200 g|Nutrivel|Con chocolate|420",
                "Bebida de soja sin azúcar 1 l|Nutrivel|Sin lactosa|245",
                "Enzima lactasa 30 comprimidos|Nutrivel|Digestión de la lactosa|1.450",
            ]),
            ("Edulcorantes", "7", [
                "Sacarina 650 comprimidos|Torvane|Dosificador|295",
                "Edulcorante de estevia 250 ml|Nutrivel|Líquido, sin calorías|690",
                "Fructosa 500 g|Nutrivel|Azúcar de fruta|395",
            ]),
        ]),
    ]),
    ("O", "Ortopedia", [
        ("Medias y calcetines", [
            ("Compresión", "7", [
                "Medias de compresión normal talla {}|Ortovia|Piernas cansadas|2.890||pequeña:1|mediana:1|grande:1",
                "Panty de compresión ligera talla mediana|Ortovia|Efecto descanso|2.450",
                "Calcetín de compresión deportivo|Ortovia|Recuperación muscular|1.950",
                "Calcetín para diabéticos 2 pares|Ortovia|Sin costuras|1.690",
            ]),
        ]),
        ("Sujeción", [
            ("Articulaciones", "7", [
                "Rodillera elástica talla {}|Ortovia|Sujeción ligera|1.490||S:1|M:1|L:1",
                "Tobillera con estabilizadores|Ortovia|Esguinces|2.350",
                "Muñequera con férula|Ortovia|Túnel carpiano|2.650",
                "Codera para epicondilitis|Ortovia|Codo de tenista|1.790",
                "Faja lumbar con ballenas|Ortovia|Dolor de espalda|3.950",
                "Collarín cervical blando|Ortovia|Cervicalgias|1.850",
            ]),
            ("Ayudas técnicas", "7", [
                "Bastón de aluminio regulable|Ortovia|Con empuñadura anatómica|2.450",
                "Cojín antiescaras|Ortovia|Espuma viscoelástica|4.950",
                "Alzador de inodoro|Ortovia|Sin tapa, 10 cm|5.450",
            ]),
        ]),
    ]),
    ("F", "Fitoterapia", [
        ("Plantas medicinales", [
            ("Descanso y relajación", "7", [
                "Valeriana 50 cápsulas|Fitoflor|Ayuda a conciliar el sueño|890",
                "Tila infusión 20 bolsitas|Fitoflor|Relajante|195",
                "Pasiflora y melisa 60 comprimidos|Fitoflor|Ansiedad leve|1.150",
                "Melatonina 1 mg 30 comprimidos|Nutrivel|Regula el ritmo del sueño|990",
            ]),
            ("Infusiones", "7", [
                "Manzanilla infusión 20 bolsitas|Fitoflor|Digestiva|185",
                "Poleo menta infusión 20 bolsitas|Fitoflor|Después de las comidas|185",
                "Infusión digestiva de anís 20 bolsitas|Fitoflor|Gases|210",
                "Cola de caballo 20 bolsitas|Fitoflor|Diurética|240",
                "Infusión adelgazante 20 bolsitas|Fitoflor|Con hinojo y té rojo|295",
            ]),
            ("Defensas", "7", [
                "Equinácea 60 cápsulas|Fitoflor|Refuerza las defensas|1.190",
                "Própolis spray 25 ml|Fitoflor|Garganta irritada|890",
                "Aceite de hígado de bacalao 90 perlas|Vitarel|Vitaminas A y D|990",
                "Ajo negro 60 cápsulas|Fitoflor|Circulación|1.350",
            ]),
        ]),
        ("Aromaterapia", [
            ("Aceites esenciales", "16", [
                "Aceite esencial de {} 15 ml|Botanel|100% puro|690||lavanda:1|eucalipto:1|árbol del té:1.2|romero:1",
                "Difusor de aromas ultrasónico|Botanel|Con luz ambiental|4.250",
            ]),
        ]),
    ]),
    # Last, so that the products above keep their codes: enough names with
    # "ácido" for an accented search with more than one page of results.
    ("C", "Complementos", [
        ("Activos", [
            ("Activos cosméticos", "16", [
                "Ácido hialurónico sérum intensivo 30 ml|Dermaluz|Hidratación profunda|3.950",
                "Ácido hialurónico ampollas 10 x 2 ml|Dermaluz|Efecto flash|2.950",
                "Ácido hialurónico contorno de ojos 15 ml|Dermaluz|Alisa las líneas finas|2.650",
                "Ácido glicólico tónico exfoliante 200 ml|Cuidalia|Renueva la piel|1.590",
                "Ácido glicólico peeling de noche 30 ml|Cuidalia|Uso nocturno|2.450",
                "Ácido salicílico loción 100 ml|Cuidalia|Poros obstruidos|1.290",
                "Ácido azelaico emulsión 30 ml|Cuidalia|Rojeces y manchas|2.150",
            ]),
            ("Activos nutricionales", "7", [
                "Ácido fólico 400 mcg {} comprimidos|Vitarel|Embarazo y lactancia|590||30:1|90:2.6",
                "Ácido ascórbico 1 g 20 sobres|Vitarel|Vitamina C pura|890",
                "Ácidos grasos omega 3 {} perlas|Vitarel|Corazón y cerebro|1.450||60:1|120:1.8",
                "Ácido alfa lipoico 60 cápsulas|Nutrivel|Antioxidante|1.790",
                "Ácido hialurónico oral 30 cápsulas|Nutrivel|Piel y articulaciones|2.250",
                "Colirio de ácido hialurónico 10 ml|Aquelia|Ojo seco y cansado|1.190",
            ]),
        ]),
    ]),
]

# Products that are also filed under a second group (name -> group name).
ALSO_FILED = {
    "Protector solar infantil SPF 50+ 250 ml": "Cremas bebé",
    "Champú infantil sin lágrimas 300 ml": "Baño y cambio",
    "Suero fisiológico monodosis 30 x 5 ml": "Baño y cambio",
    "Gel gingival para la dentición 10 ml": "Cepillos y seda dental",
}

# Products on offer: every OFFER_EVERY-th product gets 15% off.
OFFER_EVERY = 11

DESCRIPTION_HEADER = ["Codigo", "Nombre", "DescripcionCorta", "Marca", "FotoG", "FotoP", "Costo",
                      "PVP", "IVA", "Descuento", "Oferta", "PlazoEntrega", "Stock", "Ponderacion"]
CLASSIFICATION_HEADER = ["Codigo", "Seccion", "Familia", "Grupo"]


def pesetas(value):
    """1250 -> "1.250", 850 -> "850"."""
    return f"{value:,}".replace(",", ".")


def parse_pesetas(text):
    return int(text.replace(".", ""))


def csv_line(values):
    out = []
    for v in values:
        if ";" in v or '"' in v:
            v = '"' + v.replace('"', '""') + '"'
        out.append(v)
    return ";".join(out) + "\n"


def expand(entry):
    """One catalogue entry -> [(name, brand, description, pvp)]."""
    parts = entry.split("|")
    name, brand, description, price = parts[:4]
    base = parse_pesetas(price)
    variants = parts[5:] if len(parts) > 5 else []
    if not variants:
        return [(name, brand, description, base)]
    result = []
    for variant in variants:
        text, factor = variant.rsplit(":", 1)
        value = int(round(base * float(factor) / 5.0)) * 5
        result.append((name.replace("{}", text), brand, description, value))
    return result


def main():
    rng = random.Random(2001)
    codes = set()
    descriptions = []
    classifications = []
    group_texts = {}
    count = 0
    for key, section, families in CATALOGUE:
        for fi, (family_name, groups) in enumerate(families, start=1):
            family_text = f"F{key}{fi:02d}-{family_name}"
            for gi, (group_name, iva, products) in enumerate(groups, start=1):
                group_text = f"G{key}{fi:02d}{gi:02d}-{group_name}"
                group_texts[group_name] = (section, family_text, group_text)
                for entry in products:
                    for name, brand, description, pvp in expand(entry):
                        count += 1
                        code = rng.randrange(150000, 999999)
                        while code in codes:
                            code = rng.randrange(150000, 999999)
                        codes.add(code)
                        roll = rng.random()
                        foto_p = "Si" if roll < 0.62 else ("SI" if roll < 0.72 else "No")
                        foto_g = foto_p if rng.random() < 0.7 else "No"
                        offer = ""
                        discount = "0"
                        if count % OFFER_EVERY == 0:
                            offer = pesetas(int(round(pvp * 0.85 / 5.0)) * 5)
                            discount = "15"
                        cost = int(round(pvp * rng.uniform(0.55, 0.7)))
                        descriptions.append([
                            str(code), name, description if rng.random() < 0.9 else "", brand,
                            foto_g, foto_p, pesetas(cost), pesetas(pvp), iva, discount, offer,
                            rng.choice(["24 horas", "24 horas", "48 horas", "3 a 5 días"]),
                            str(rng.randrange(0, 120)), str(rng.randrange(1, 6)),
                        ])
                        classifications.append([str(code), section, family_text, group_text])
    by_name = {d[1]: d[0] for d in descriptions}
    for name, group_name in ALSO_FILED.items():
        section, family_text, group_text = group_texts[group_name]
        classifications.append([by_name[name], section, family_text, group_text])

    for file_name, header, rows in (("DescripcionProductos.csv", DESCRIPTION_HEADER, descriptions),
                                    ("Productos.csv", CLASSIFICATION_HEADER, classifications)):
        with open(os.path.join(HERE, file_name), "w", encoding="latin-1", newline="") as f:
            f.write(csv_line(header))
            for row in rows:
                f.write(csv_line(row))
    print(f"{len(descriptions)} products, {len(classifications)} classification rows")


if __name__ == "__main__":
    main()
